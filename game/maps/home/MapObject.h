#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

class HomeData;
class MapObjectButtonAnchor;
class MapObjectSkin;
class MapPoint;
class MapZone;

/// A purchasable object of a room: one of its skins is shown (the default one until a bought skin is chosen), a pin
/// over it unlocks it for stars or opens the skin shop. Its progression step and price come from the home's
/// settings, its state from the home record. Main thread only.
class MapObject : public engine::Component {
public:
    /// Size of the explosion played when a skin is chosen with animation.
    static constexpr float SelectFxScale = 2.0f;

    /// "_id", "_buttonAnchor", "_customerPoint", "_fxOffset", "_skins".
    static void Describe(engine::TypeBuilder<MapObject>& type);

    /// Reads the record, the progression step and the pin price, shows the chosen skin (the default one without a
    /// choice) and sets up the pin. Called by the zone's set-up.
    virtual void Initialize(MapZone& zone);

    const std::string& Id() const { return _id; }
    MapZone* GetMapZone() const { return _mapZone.Get(); }
    const std::vector<engine::Ref<MapObjectSkin>>& Skins() const { return _skins; }
    MapObjectSkin* SelectedSkin() const { return _selectedSkin.Get(); }
    MapObjectSkin* DefaultSkin() const { return _defaultSkin.Get(); }
    MapObjectSkin* PreviewSkin() const { return _previewSkin.Get(); }
    MapObjectButtonAnchor* ButtonAnchor() const { return _buttonAnchor.Get(); }
    MapPoint* CustomerPoint() const { return _customerPoint.Get(); }
    /// −1 when no progression step names the object.
    int ProgressionStepIndex() const { return _progressionStepIndex; }
    void SetProgressionStepIndex(int index) { _progressionStepIndex = index; }
    int ExperiencePointsReward() const { return _experiencePointsReward; }
    void SetExperiencePointsReward(int points) { _experiencePointsReward = points; }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetIsUnlocked(bool unlocked) { _isUnlocked = unlocked; }
    int UnlockPrice() const { return _unlockPrice; }
    void SetUnlockPrice(int price) { _unlockPrice = price; }

    /// Where effects play: the position plus the offset.
    engine::Vector3 FxPosition() const;
    /// The id's localisation key: "/" turned into "-", then "_name_key" ("unknown_name_key" for no id).
    const std::string& NameKey() const;
    /// A skin other than the default one is chosen: the object counts as bought.
    bool HasPurchasedSkins() const;
    /// Bought skins other than the default one; counted once until a purchase or a reset.
    int PurchasedSkinsCount() const;
    void ResetPurchasedSkinsCount() { _purchasedSkinsCount.reset(); }

    /// Marks the pin as paid, in the record too.
    void SetUnlocked();
    /// Shows `skin` alone and records it as the chosen one; with `animate` an explosion plays at the effects point.
    void SelectSkin(MapObjectSkin* skin, bool animate);
    /// Shows `skin` alone while the shop previews it.
    void ShowSkinPreview(MapObjectSkin* skin);
    /// Ends a preview: a bought preview becomes the choice (animated), another is put back to the chosen skin.
    void HideSkinPreview();

    /// Shows the pin dressed as unlocked or locked with its price; nothing without an anchor.
    void ShowSkinsButton(bool animate, bool clampToScreenIfAllowed);
    void HideSkinsButton(bool animate);
    void ShowUnlockedButton();
    /// Raises `ButtonClicked`.
    void OnButtonClicked();

    /// The world bounds of the colliders on the skins' own objects; colliders of no size are passed over, and zero
    /// bounds answer an object without any.
    engine::Bounds GetCollidersBounds() const;

    engine::Event<MapObject&> ButtonClicked;

protected:
    void HandleDestroyed() override;

    HomeData* _data = nullptr;

private:
    std::string _id;
    engine::Ref<MapObjectButtonAnchor> _buttonAnchor;
    engine::Ref<MapPoint> _customerPoint;
    engine::Vector3 _fxOffset;
    std::vector<engine::Ref<MapObjectSkin>> _skins;
    engine::Ref<MapObjectSkin> _defaultSkin;
    engine::Ref<MapObjectSkin> _selectedSkin;
    engine::Ref<MapObjectSkin> _previewSkin;
    mutable std::optional<int> _purchasedSkinsCount;
    mutable std::string _nameKey;
    engine::Ref<MapZone> _mapZone;
    int _progressionStepIndex = -1;
    int _experiencePointsReward = 0;
    bool _isUnlocked = false;
    int _unlockPrice = 0;
};

} // namespace stowly::home
