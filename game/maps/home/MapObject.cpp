/*
 * Runs one furnishable object of a room: which skin is visible, whether its pin is unlocked and at
 * what price, and how a shop preview begins and ends. Initialize combines the saved record with
 * the home settings, and has to run before the other methods can save anything, since it fetches
 * _data. Later choices and unlocks change the members and the record together. The chosen skin,
 * the default skin and the preview are tracked separately, so a preview can be dropped without
 * losing the choice.
 */
#include "game/maps/home/MapObject.h"

#include <algorithm>

#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObjectSkin.h"
#include "game/maps/home/MapPoint.h"
#include "game/maps/home/MapZone.h"
#include "game/maps/home/buttons/MapObjectButtonAnchor.h"
#include "game/pools/VfxTyped.h"
#include "game/records/home/HomeData.h"
#include "game/records/home/HomeSettings.h"

namespace stowly::home {

namespace {

constexpr const char* NameKeySuffix = "_name_key";
constexpr const char* UnknownName = "unknown";

// One non-zero side is enough: a flat box of (4, 0, 4) has size, while (0, 0, 0) has none.
bool HasSize(const engine::Bounds& bounds) {
    const engine::Vector3 size = bounds.Size();
    return size.x != 0.0f || size.y != 0.0f || size.z != 0.0f;
}

// A box of no size (the empty start, or a collider without extent) is replaced rather than merged, so that it
// cannot stretch the total to the origin.
void Merge(engine::Bounds& total, bool& hasTotal, const engine::Bounds& box) {
    if (!hasTotal) {
        total = box;
        hasTotal = true;
    } else {
        total.Encapsulate(box);
    }
}

} // namespace

void MapObject::Describe(engine::TypeBuilder<MapObject>& type) {
    type.Field("_id", &MapObject::_id);
    type.Field("_buttonAnchor", &MapObject::_buttonAnchor);
    type.Field("_customerPoint", &MapObject::_customerPoint);
    type.Field("_fxOffset", &MapObject::_fxOffset);
    type.Field("_skins", &MapObject::_skins);
}

void MapObject::Initialize(MapZone& zone) {
    _mapZone = engine::Ref<MapZone>(zone);
    HomeMap* map = zone.Map();
    _data = map != nullptr ? map->Data() : nullptr;
    // Asked with false, the record may be absent and is checked for null; the writing methods ask
    // with true and use the result directly.
    const MapObjectData* record = _data != nullptr ? _data->GetObjectData(_id, false) : nullptr;
    const std::string savedSkinId = record != nullptr ? record->SelectedSkinId.value_or("") : "";

    const HomeSettings* settings = map != nullptr ? map->Settings() : nullptr;
    int index = -1;
    const ProgressionStep* step = nullptr;
    // The index stays -1 when no step is found, which also skips the price and unlock part below.
    if (settings != nullptr && settings->GetObjectProgressionStep(_id, index, step)) {
        _experiencePointsReward = step->ExperiencePoints();
    }
    _progressionStepIndex = index;

    _selectedSkin = {};
    for (const engine::Ref<MapObjectSkin>& skin : _skins) {
        if (!skin) {
            continue;
        }
        if (map != nullptr) {
            skin->Initialize(*map, *this);
        }
        if (skin->IsDefault()) {
            _defaultSkin = skin;
        }
        // The default skin is switched off here too unless it is the saved one. With skins a
        // (default), b and c and "b" saved, a and c go off and b is shown; a saved id that matches
        // no skin falls back to a.
        if (!savedSkinId.empty() && skin->Id() == savedSkinId) {
            _selectedSkin = skin;
        } else {
            skin->SwitchState(false);
        }
    }
    if (!_selectedSkin && _defaultSkin) {
        _selectedSkin = _defaultSkin;
    }
    if (_selectedSkin) {
        _selectedSkin->Show();
    }

    // Has to follow the skin choice, because HasPurchasedSkins compares the chosen skin with the
    // default. A price of 0 unlocks at once; a price of 5 with the default skin stays locked
    // unless the record says otherwise.
    if (_progressionStepIndex >= 0 && settings != nullptr) {
        _unlockPrice = settings->GetPinUnlockPrice(_progressionStepIndex);
        _isUnlocked = _unlockPrice == 0 || HasPurchasedSkins() || (record != nullptr && record->IsUnlocked);
    }
    if (MapObjectButtonAnchor* anchor = _buttonAnchor.Get(); anchor != nullptr && map != nullptr) {
        // The callback holds a Ref, so a click that arrives after the object's destruction does
        // nothing.
        engine::Ref<MapObject> self(*this);
        anchor->Initialize(map->Camera(), map->Canvas(), map->Surface(), [self] {
            if (self) {
                self->OnButtonClicked();
            }
        });
    }
}

void MapObject::HandleDestroyed() {
    _mapZone = {};
}

engine::Vector3 MapObject::FxPosition() const {
    return GetTransform().Position() + _fxOffset;
}

const std::string& MapObject::NameKey() const {
    if (_nameKey.empty()) {
        // For example, "kitchen/sofa" gives "kitchen-sofa_name_key". The key is built on first use
        // and then kept.
        std::string key = _id.empty() ? UnknownName : _id;
        std::replace(key.begin(), key.end(), '/', '-');
        _nameKey = key + NameKeySuffix;
    }
    return _nameKey;
}

// Compares the two references and does not ask the skins, so with neither set the answer is false.
bool MapObject::HasPurchasedSkins() const {
    return _selectedSkin.Get() != _defaultSkin.Get();
}

int MapObject::PurchasedSkinsCount() const {
    // An empty optional means not counted yet, which keeps a real count of 0 from being counted
    // again. The cached number stays until ResetPurchasedSkinsCount drops it.
    if (!_purchasedSkinsCount) {
        int count = 0;
        for (const engine::Ref<MapObjectSkin>& skin : _skins) {
            if (skin && !skin->IsDefault() && skin->IsPurchased()) {
                ++count;
            }
        }
        _purchasedSkinsCount = count;
    }
    return *_purchasedSkinsCount;
}

// SetIsUnlocked changes the member alone; this one also writes the record, which Initialize reads
// back.
void MapObject::SetUnlocked() {
    _isUnlocked = true;
    if (_data != nullptr) {
        _data->GetObjectData(_id, true)->IsUnlocked = true;
    }
}

void MapObject::SelectSkin(MapObjectSkin* skin, bool animate) {
    _selectedSkin = engine::Ref<MapObjectSkin>(skin);
    for (const engine::Ref<MapObjectSkin>& other : _skins) {
        if (other && other.Get() != skin) {
            other->Hide();
        }
    }
    // Null leaves all skins hidden and the saved choice in the record unchanged.
    if (skin == nullptr) {
        return;
    }
    skin->Show();
    if (animate) {
        VfxTyped::CreateExplosionScaled(FxPosition(), engine::Vector3(SelectFxScale, SelectFxScale, SelectFxScale));
    }
    if (_data != nullptr) {
        _data->GetObjectData(_id, true)->SelectedSkinId = skin->Id();
    }
}

// Neither _selectedSkin nor the record is touched, so HideSkinPreview can return to the earlier
// choice.
void MapObject::ShowSkinPreview(MapObjectSkin* skin) {
    const bool own = std::any_of(_skins.begin(), _skins.end(), [skin](const engine::Ref<MapObjectSkin>& candidate) {
        return candidate.Get() == skin;
    });
    for (const engine::Ref<MapObjectSkin>& other : _skins) {
        if (other && other.Get() != skin) {
            other->Hide();
        }
    }
    // The null test is needed besides own, since an empty entry in _skins would match a null skin.
    if (own && skin != nullptr) {
        _previewSkin = engine::Ref<MapObjectSkin>(skin);
        skin->ShowPreview();
    }
}

void MapObject::HideSkinPreview() {
    MapObjectSkin* preview = _previewSkin.Get();
    if (preview == nullptr) {
        _previewSkin = {};
        return;
    }
    // A preview of the chosen skin is already what should be visible, so it just stops being the
    // preview. Otherwise a bought one goes through SelectSkin, which also records it, and an
    // unbought one gives way to the chosen skin.
    if (preview != _selectedSkin.Get()) {
        if (preview->IsPurchased()) {
            SelectSkin(preview, true);
        } else {
            preview->Hide();
            if (MapObjectSkin* selected = _selectedSkin.Get()) {
                selected->Show();
            }
        }
    }
    _previewSkin = {};
}

void MapObject::ShowSkinsButton(bool animate, bool clampToScreenIfAllowed) {
    MapObjectButtonAnchor* anchor = _buttonAnchor.Get();
    if (anchor == nullptr) {
        return;
    }
    anchor->SetClampToScreenIfAllowed(clampToScreenIfAllowed);
    // Without a button there is nothing to dress as locked or unlocked.
    if (anchor->ShowButton(animate) == nullptr) {
        return;
    }
    if (_isUnlocked) {
        anchor->SetUnlocked();
    } else {
        anchor->SetLocked(_unlockPrice);
    }
}

void MapObject::HideSkinsButton(bool animate) {
    if (MapObjectButtonAnchor* anchor = _buttonAnchor.Get()) {
        anchor->Hide(animate);
    }
}

// Dresses the pin as unlocked whatever _isUnlocked holds, and does not change that state.
void MapObject::ShowUnlockedButton() {
    MapObjectButtonAnchor* anchor = _buttonAnchor.Get();
    if (anchor != nullptr && anchor->ShowButton(true) != nullptr) {
        anchor->SetUnlocked();
    }
}

void MapObject::OnButtonClicked() {
    ButtonClicked.Raise(*this);
}

engine::Bounds MapObject::GetCollidersBounds() const {
    engine::Bounds total;
    bool hasTotal = false;
    for (const engine::Ref<MapObjectSkin>& skin : _skins) {
        if (!skin) {
            continue;
        }
        std::vector<engine::Collider*> colliders;
        skin->GetSceneObject().GetComponents<engine::Collider>(colliders);
        engine::Bounds skinBox;
        bool hasSkinBox = false;
        for (const engine::Collider* collider : colliders) {
            const engine::Bounds bounds = collider->GetBounds();
            // A collider without extent may report a box at the origin; merged with one spanning x
            // from 3 to 5, it would stretch the result to 0 to 5.
            if (HasSize(bounds)) {
                Merge(skinBox, hasSkinBox, bounds);
            }
        }
        // A skin with no usable collider adds nothing, so its empty box never reaches the total.
        if (hasSkinBox) {
            Merge(total, hasTotal, skinBox);
        }
    }
    return total;
}

} // namespace stowly::home
