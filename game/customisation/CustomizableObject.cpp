/*
 * Lets the player switch an object between the variants found under it and keeps the choice as one
 * index, -1 until a variant is applied. The pin opens the panel, which calls back into
 * FillVariantsUI for the icons and ApplyVariant for each preview; the closing callback restores
 * the pin and asks for a save. Loading goes through the same ApplyVariant, without the effect. A
 * position in the variant list serves as slot number, applied index and saved index alike.
 * HandleCreated has to come before ApplyVariant, since it gathers the content nodes, and InitID
 * before saving or loading, since it sets the record's key.
 */
#include "game/customisation/CustomizableObject.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/customisation/CustomizePanelItem.h"
#include "game/customisation/CustomizeVariant.h"
#include "game/feedbacks/FXManager.h"
#include "game/items/placement/Utils.h"
#include "game/manager/GameManager.h"
#include "game/pins/Pin.h"
#include "game/records/level/CustomizableObjectData.h"
#include "game/records/level/LevelData.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {
namespace {

constexpr float QuarterTurn = 90.0f; // degrees

// The icon turns of each orientation; world turns use the world axes, the others the icon's own.
void TurnIcon(engine::Transform& icon, UIIconOrientation orientation) {
    const engine::Vector3 up = engine::Vector3::Up();
    const engine::Vector3 right = engine::Vector3::Right();
    // Multiplying on the left applies the new turn after the rotation the icon already has, so the
    // axis stays a world axis however the icon lies.
    auto worldTurn = [&icon](float degrees, const engine::Vector3& axis) {
        icon.SetRotation(engine::Quaternion::AngleAxis(degrees, axis) * icon.Rotation());
    };
    auto ownTurn = [&icon](const engine::Vector3& euler) { icon.Rotate(euler, false); };
    switch (orientation) {
    case UIIconOrientation::None:
        break;
    case UIIconOrientation::Floor:
        icon.SetRotation(engine::Quaternion::Identity());
        worldTurn(-45.0f, up);
        ownTurn({-15.0f, 0, 0});
        // A separate call, so that this roll is about the z axis as already tilted by the turn
        // before it.
        ownTurn({0, 0, 15.0f});
        break;
    case UIIconOrientation::Wall_XY:
        icon.SetRotation(engine::Quaternion::Identity());
        worldTurn(-45.0f, up);
        ownTurn({-65.0f, 0, 0});
        break;
    case UIIconOrientation::Wall_ZY:
        icon.SetRotation(engine::Quaternion::Identity());
        worldTurn(45.0f, up);
        ownTurn({-65.0f, 0, 0});
        break;
    case UIIconOrientation::Furniture:
        // There is no reset to identity here: the turns add to the rotation the icon already has,
        // so a second run would turn it by another -45 and -22 degrees.
        worldTurn(-45.0f, up);
        worldTurn(-22.0f, right);
        break;
    }
}

} // namespace

void CustomizableObject::Describe(engine::TypeBuilder<CustomizableObject>& type) {
    type.Field("_afterCustomizeExtra", &CustomizableObject::_afterCustomizeExtra);
    type.Field("_orientation", &CustomizableObject::_orientation);
    type.Field("_hideUntilStageRun", &CustomizableObject::_hideUntilStageRun);
}

// The pin is looked up first because CollectContent compares the children with it. Every variant
// is switched on here, and LoadFromSaveData switches them off again when no choice was saved.
void CustomizableObject::HandleCreated() {
    _pin = GetSceneObject().GetComponentInChildren<Pin>(true);
    if (Pin* pin = _pin.Get()) {
        pin->Clicked.Subscribe(*this, [this](Pin&) { OnPinClicked(); });
    }
    for (const engine::Ref<CustomizeVariant>& variant : Variants()) {
        variant->GetSceneObject().SetActive(true);
        variant->Init();
    }
    CollectContent();
    if (engine::Transform* extra = _afterCustomizeExtra.Get()) {
        extra->GetSceneObject().SetActive(false);
    }
}

// The order in which the search returns the variants fixes their indices, so a change to that
// order makes a saved index mean another variant.
const std::vector<engine::Ref<CustomizeVariant>>& CustomizableObject::Variants() {
    if (_variantsInternal.empty()) {
        std::vector<CustomizeVariant*> found;
        GetSceneObject().GetComponentsInChildren(found, true);
        _variantsInternal.assign(found.begin(), found.end());
    }
    return _variantsInternal;
}

int CustomizableObject::VariantCount() const {
    // The variant list is collected on first read; a count must see it collected.
    return static_cast<int>(const_cast<CustomizableObject*>(this)->Variants().size());
}

bool CustomizableObject::CanBeCustomized() {
    return Variants().size() > 1;
}

bool CustomizableObject::IsVariantOrIcon(const engine::Transform& child) {
    for (const engine::Ref<CustomizeVariant>& variant : Variants()) {
        if (&variant->GetTransform() == &child || variant->GetIcon() == &child) {
            return true;
        }
    }
    return false;
}

// Content is what remains of the direct children without the extra, the pin, the variants and
// their icons. It is gathered once, at creation, so a child added later receives no variant.
void CustomizableObject::CollectContent() {
    _content.clear();
    engine::SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::Transform& child = object.Child(i).GetTransform();
        const bool isPin = _pin && &_pin->GetTransform() == &child;
        if (&child != _afterCustomizeExtra.Get() && !isPin && !IsVariantOrIcon(child)) {
            _content.emplace_back(child);
        }
    }
}

// The key goes into the save, so renaming the scene or moving the object in the hierarchy gives a
// new key, under which an earlier unlock is not found.
const std::string& CustomizableObject::RewardedWasShownSaveKey() {
    if (_rewardedWasShownSaveKey.empty()) {
        const engine::Scene* scene = GetSceneObject().GetScene();
        _rewardedWasShownSaveKey =
            (scene != nullptr ? scene->Name() : std::string()) + Utils::GetObjectPath(GetSceneObject());
    }
    return _rewardedWasShownSaveKey;
}

// Pins and the panel ----------------------------------------------------------------------------------------

void CustomizableObject::ShowPin(float delay) {
    if (Pin* pin = _pin.Get()) {
        pin->ShowPin(WasCustomized() ? PinType::Done : PinType::Brush, delay);
    }
}

void CustomizableObject::HidePin() {
    if (Pin* pin = _pin.Get()) {
        pin->HidePin();
    }
}

void CustomizableObject::HidePinWithAnimation() {
    if (Pin* pin = _pin.Get()) {
        pin->HidePinWithAnimation();
    }
}

void CustomizableObject::RaiseShouldSaveEvent() {
    ShouldSave.Raise(*this);
}

void CustomizableObject::OnPinClicked() {
    OnStartCustomize.Raise(*this);
    GameHudManager* hud = GameHudManager::Instance();
    if (hud == nullptr) {
        return;
    }
    // The panel may close after this object is gone, so the callback holds a Ref and tests it
    // instead of capturing `this`.
    engine::Ref<CustomizableObject> self(*this);
    hud->ShowCustomizePanel(*this, [self] {
        if (!self) {
            return;
        }
        self->ShowPin(0.0f);
        // Tests whether a variant was ever applied, not whether this opening changed it, so
        // closing without a new choice also asks for a save.
        if (self->WasCustomized()) {
            self->RaiseShouldSaveEvent();
        }
        self->OnEndCustomize.Raise(*self);
    });
}

// Variants ----------------------------------------------------------------------------------------------------

void CustomizableObject::TurnIcons() {
    for (const engine::Ref<CustomizeVariant>& variant : Variants()) {
        if (engine::Transform* icon = variant->GetIcon()) {
            TurnIcon(*icon, _orientation);
        }
    }
    _uiIconWasRotated = true;
}

void CustomizableObject::FillVariantsUI(std::span<CustomizePanelItem* const> uiItems) {
    // Turned on the first fill only, because the furniture turns would add up with each opening.
    if (!_uiIconWasRotated) {
        TurnIcons();
    }
    const auto& variants = Variants();
    // Slot i gets variant i and the shorter list sets the end: four slots and three variants fill
    // slots 0 to 2.
    for (std::size_t i = 0; i < uiItems.size() && i < variants.size(); ++i) {
        if (uiItems[i] != nullptr) {
            variants[i]->ShowVariantIconUI(*uiItems[i]);
        }
    }
}

void CustomizableObject::HideVariantsUI() {
    for (const engine::Ref<CustomizeVariant>& variant : Variants()) {
        variant->HideVariantIconUI();
    }
}

// Goes through the variants in index order. With three variants and index 1, variant 0 gets
// NotApply, variant 1 is applied to the content, then variant 2 gets NotApply, so a later NotApply
// runs after the chosen variant is in place.
void CustomizableObject::ApplyVariant(int variantIndex, bool playEffect) {
    const auto& variants = Variants();
    if (variantIndex < 0 || variantIndex >= static_cast<int>(variants.size())) {
        return;
    }
    _currentVariant = variantIndex;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        CustomizeVariant& variant = *variants[i];
        if (static_cast<int>(i) != variantIndex) {
            variant.NotApply();
            continue;
        }
        if (engine::Transform* extra = _afterCustomizeExtra.Get()) {
            extra->GetSceneObject().SetActive(true);
        }
        // With no content nodes the loop below does not run, so the chosen variant still gets one
        // call, with null.
        if (_content.empty()) {
            variant.ApplyTo(nullptr);
        }
        for (const engine::Ref<engine::Transform>& content : _content) {
            variant.ApplyTo(content.Get());
        }
    }
    if (playEffect) {
        PlayAppliedEffect();
    }
}

// Measured on the first effect, after the variant was applied, and then kept, so later effects use
// the same box.
engine::Bounds CustomizableObject::ContentBounds() {
    if (_cachedContentBounds) {
        return *_cachedContentBounds;
    }
    // Starts empty rather than as a zero box, which would stretch the result to the world origin.
    std::optional<engine::Bounds> bounds;
    engine::SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject& child = object.Child(i);
        const CustomizeVariant* variant = child.GetComponent<CustomizeVariant>();
        // Left out are the extra, the pin, variants that only replace a material, and icons. A
        // child that is itself a variant of another type does count.
        const bool skip = &child.GetTransform() == _afterCustomizeExtra.Get() || child.GetComponent<Pin>() != nullptr ||
                          (variant != nullptr && variant->Type == CustomizeType::ReplaceMaterial) ||
                          (IsVariantOrIcon(child.GetTransform()) && variant == nullptr);
        if (skip) {
            continue;
        }
        std::vector<engine::MeshRenderer*> renderers;
        child.GetComponentsInChildren(renderers, false);
        for (const engine::MeshRenderer* renderer : renderers) {
            if (!renderer->Enabled()) {
                continue;
            }
            if (bounds) {
                bounds->Encapsulate(renderer->GetBounds());
            } else {
                bounds = renderer->GetBounds();
            }
        }
    }
    // Without an enabled renderer the box has no size and sits at the object's position, which
    // sends the effect to the last case of PlayAppliedEffect.
    _cachedContentBounds = bounds.value_or(engine::Bounds(GetTransform().Position(), engine::Vector3::Zero()));
    return *_cachedContentBounds;
}

void CustomizableObject::PlayAppliedEffect() {
    GameManager* manager = GameManager::Instance();
    FXManager* fx = manager != nullptr ? manager->GetFXManager() : nullptr;
    if (fx == nullptr) {
        return;
    }
    const engine::Bounds bounds = ContentBounds();
    const engine::Vector3 s = bounds.Size();
    // The strictly thinnest side decides where the stars lie. Size (0.1, 3, 4) is thin along x and
    // gets the quarter turn about y; (4, 3, 0.1) is thin along z and needs none. Anything else,
    // such as a floor of (4, 0.2, 4) or a tie like (1, 3, 1), gets the stars laid flat at the top
    // of the box.
    if (s.x < s.y && s.x < s.z) {
        fx->PlayEffect(bounds.Center(), engine::Quaternion::Euler(0, QuarterTurn, 0), FXType::Stars_Surface);
    } else if (s.z < s.y && s.z < s.x) {
        fx->PlayEffect(bounds.Center(), engine::Quaternion::Identity(), FXType::Stars_Surface);
    } else {
        fx->PlayEffect(bounds.Center() + engine::Vector3::Up() * bounds.Extents().y,
                       engine::Quaternion::Euler(QuarterTurn, 0, 0), FXType::Stars_Surface);
    }
}

// The save ----------------------------------------------------------------------------------------------------

void CustomizableObject::InitID() {
    _id = Utils::GetObjectPath(GetSceneObject());
}

// Writes a record even before any choice, with index -1, and replaces an earlier record under the
// same id.
void CustomizableObject::SaveToSaveData(LevelData& levelData) {
    CustomizableObjectData data;
    data.variantIndex = _currentVariant;
    levelData.Customizables[_id] = data;
}

// Accepts every record; the index is checked against the variants only in ApplyVariant.
bool CustomizableObject::SaveDataIsValid(const LevelData& levelData, const LevelObjectsIndex& levelObjects) {
    return true;
}

void CustomizableObject::LoadFromSaveData(LevelData& levelData, const LevelObjectsIndex& levelObjects) {
    // A saved -1 is an object saved before any choice: it shows no variant, as one without a record does.
    const auto found = levelData.Customizables.find(_id);
    if (found != levelData.Customizables.end() && found->second.variantIndex >= 0) {
        ApplyVariant(found->second.variantIndex, false);
        return;
    }
    // HandleCreated left the variants switched on, so they are hidden here. The extra needs no
    // step, being hidden since creation.
    for (const engine::Ref<CustomizeVariant>& variant : Variants()) {
        variant->GetSceneObject().SetActive(false);
    }
}

} // namespace stowly
