#include "engine/canvas/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/customisation/CustomizableObject.h"
#include "game/customisation/CustomizePanel.h"
#include "game/customisation/CustomizePanelItem.h"
#include "game/level/furniture/FurnitureBox.h"
#include "game/level/stages/PackBox.h"
#include "game/pins/Pin.h"
#include "game/screens/hud/GameHudManager.h"
#include "tools/drive/TouchPlayer.h"
#include "ui/controls/QuillButton.h"

// What the touch player knows of the packing, furniture and finishes stages: pins to tap, the variant panel to
// answer, and full pack boxes to tape.
namespace nookwise::drive {
namespace {

using engine::Vector3;

constexpr int TriesPerPin = 6;
constexpr int TriesPerPanel = 6;
constexpr int PinAnswerFrames = 40;
/// The slot the player keeps: the first, which every object has and which is never locked.
constexpr std::size_t KeptSlot = 0;
/// The centre of a pin's badge above its origin, world units (pins are not scaled).
constexpr Vector3 PinBadgeCentre{0.0f, 0.9f, 0.0f};

template <class T>
std::vector<T*> InAllScenes() {
    std::vector<T*> found;
    for (engine::Scene* scene : engine::Scenes::All()) {
        scene->FindComponents<T>(found);
    }
    return found;
}

} // namespace

bool TouchPlayer::ChooseAVariant() {
    stowly::GameHudManager* hud = stowly::GameHudManager::Instance();
    stowly::CustomizePanel* panel = hud != nullptr ? hud->GetCustomizePanel() : nullptr;
    if (panel == nullptr || !panel->IsShowing() || panel->Slots().size() <= KeptSlot) {
        return false;
    }
    stowly::CustomizePanelItem* slot = panel->Slots()[KeptSlot].Get();
    if (slot == nullptr || !TryOnce(slot->GetSceneObject().Path(), TriesPerPanel)) {
        return false;
    }
    Frames(PinAnswerFrames); // the slots pop in first
    // A chosen slot shows its confirm button; any other shows its preview button, which chooses it first.
    const quillora::ui::QuillButton* apply = slot->ApplyButton();
    const quillora::ui::QuillButton* select = slot->SelectButton();
    const quillora::ui::QuillButton* next = apply != nullptr && apply->IsActiveAndEnabled() ? apply : select;
    if (next == nullptr) {
        return false;
    }
    _lastDoing = "keeping a variant";
    return TapPlainButtonUnder(next->GetSceneObject());
}

bool TouchPlayer::TapAPin() {
    for (stowly::Pin* pin : InAllScenes<stowly::Pin>()) {
        if (!pin->IsActiveAndEnabled()) {
            continue;
        }
        // Pooled pins follow the object they were lent to; a customisable object's own pin is its child.
        const engine::Transform* over = pin->LinkedTransform();
        const std::string path =
            pin->GetSceneObject().Path() + "@" + (over != nullptr ? over->GetSceneObject().Path() : "");
        if (!TryOnce(path, TriesPerPin)) {
            continue;
        }
        const engine::Ref<stowly::Pin> kept(*pin);
        // The pin pulses, so its collider never stands still: aim at its badge from its (steady) origin.
        const auto point = WhenStill([kept]() -> std::optional<Vector3> {
            return kept ? std::optional<Vector3>(kept->GetTransform().Position() + PinBadgeCentre) : std::nullopt;
        });
        if (!point) {
            _lastDoing = "seeing the pin over " + path;
            continue;
        }
        _lastDoing = "tapping the pin over " + path;
        Tap(*point);
        Frames(PinAnswerFrames);
        return true;
    }
    return false;
}

void TouchPlayer::AppendStageProgress(std::vector<long>& marks) const {
    long pins = 0;
    for (const stowly::Pin* pin : InAllScenes<stowly::Pin>()) {
        pins += pin->IsActiveAndEnabled();
    }
    marks.push_back(pins);
    for (const stowly::CustomizableObject* object : InAllScenes<stowly::CustomizableObject>()) {
        marks.push_back(object->CurrentVariantIndex());
    }
    for (const stowly::FurnitureBox* crate : InAllScenes<stowly::FurnitureBox>()) {
        marks.push_back(crate->CurrentVariantIndex());
    }
    for (const stowly::PackBox* box : InAllScenes<stowly::PackBox>()) {
        marks.push_back(static_cast<long>(box->TargetStuff().size()) + (box->IsPackedAndRemoved ? 1000 : 0));
    }
}

} // namespace nookwise::drive
