#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class Image;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class QuillButton;
}
namespace stowly {
class LevelSettings;
class NavigationController;
} // namespace stowly
namespace stowly::gallery {
class GalleryController;
}

namespace stowly::city {

class CityMap;
class IntroControl;
class MapObject;
class Order;
class StartLevelControl;

/// An order shared by the screen, its map and its popup.
using OrderPtr = std::shared_ptr<Order>;

/// The city between levels: a 3D town with customers' orders as pins on its buildings. Each visit builds the orders
/// anew from the save (saved ones first, on their saved buildings), tops them up from the main queue, adds a VIP
/// order when due, places and saves them. A tapped pin opens the start-level popup, whose accepted order closes the
/// screen and starts the room; the play button starts the level in progress or a random plain order; the gallery
/// replays a finished room; the home button leads to the home. Opened by the game manager through `Show` from the
/// scene "CityScreen". The engine's shadow settings are the city's own while it shows and are restored on every
/// way out. Main thread only.
class CityScreen final : public quillora::ui::UIScreen<CityScreen> {
public:
    using Base = quillora::ui::UIScreen<CityScreen>;

    static constexpr float CanvasPlaneDistance = 1000.0f;
    static constexpr float CityShadowDistance = 60.0f;
    static constexpr float BannerLift = 100.0f;
    static constexpr const char* HomeInInterstitial = "ad_interstitial_home_in";
    static constexpr const char* HomeOutInterstitial = "ad_interstitial_home_out";

    /// "_map", "_surface", "_buttonsRoot", "_homeButtonMark", "_galleryButton", "_playButton", "_homeButton",
    /// "_introControl", "_startLevelControl", "_galleryController", "_navigationController", "_tutorialDelay".
    static void Describe(engine::TypeBuilder<CityScreen>& type);

    /// Sets the city up (camera, shadows, music, banner, map, popups, buttons, gallery, traffic), builds and places
    /// the orders, and starts the introduction or the hints.
    void OnLoaded(std::any parameters) override;

    /// The orders of this visit, in the order they were built.
    const std::vector<OrderPtr>& GetOrders() const { return _orders; }
    CityMap* Map() const { return _map.Get(); }
    StartLevelControl* GetStartLevelControl() const { return _startLevelControl.Get(); }
    IntroControl* GetIntroControl() const { return _introControl.Get(); }
    /// Closes the city behind the transit shadow and starts `level` as a taken order does (not as a replay).
    void StartLevel(std::shared_ptr<LevelSettings> level) { CloseAndStartLevel(std::move(level), false); }

    /// Whether the level is completed and not reused.
    static bool IsLevelCompleted(const std::string& id);
    /// Whether some order is of that level.
    static bool ContainsLevel(const std::vector<OrderPtr>& orders, const std::string& levelId);

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void UpdateProgression();
    void AddSavedOrders(std::vector<std::string>& excluded);
    int AddOrders(const std::vector<std::shared_ptr<LevelSettings>>& queue, int count,
                  std::vector<std::string>& excluded);
    int AddCompletedOrders(const std::vector<std::shared_ptr<LevelSettings>>& queue, int count,
                           std::vector<std::string>& excluded);
    void AddMainQueueOrders(int count, std::vector<std::string>& excluded);
    void AddVipQueueOrders(int count, std::vector<std::string>& excluded);
    std::string GetRandomCustomerId(const LevelSettings& level, const std::vector<std::string>& excluded) const;
    void PlaceOrders();
    void SaveSelectedOrders();

    void OnMapObjectButtonClicked(MapObject& mapObject);
    void OnStartLevelControlClosed(OrderPtr order);
    void OnPlayButtonClicked();
    void OnGalleryButtonClicked();
    void OnHomeButtonClicked();
    /// Shows or hides what the town draws: its map and the buttons on the city canvas, hidden while the home is open.
    void SetTownShown(bool shown);
    void OnReplayLevelClicked(std::shared_ptr<LevelSettings> level);
    void CloseAndStartLevel(std::shared_ptr<LevelSettings> level, bool replay);

    void ShowTapToPinTutorial(MapObject* mapObject);
    void DismissTapToPinTutorial();
    void ShowTapToHomeTutorial(float delay);
    void DismissTapToHomeTutorial();
    void StartHomeBadgePulse();
    void RestoreShadowSettings() const;
    /// Keeps the engine's shadow settings as they are and puts in the town's own.
    void ApplyCityShadowSettings();
    void StartIntroduction();

    engine::Ref<CityMap> _map;
    engine::Ref<engine::RectTransform> _surface;
    engine::Ref<engine::RectTransform> _buttonsRoot;
    engine::Ref<engine::Image> _homeButtonMark;
    engine::Ref<quillora::ui::QuillButton> _galleryButton;
    engine::Ref<quillora::ui::QuillButton> _playButton;
    engine::Ref<quillora::ui::QuillButton> _homeButton;
    engine::Ref<IntroControl> _introControl;
    engine::Ref<StartLevelControl> _startLevelControl;
    engine::Ref<gallery::GalleryController> _galleryController;
    engine::Ref<NavigationController> _navigationController;
    float _tutorialDelay = 0.0f;

    float _cachedShadowDistance = 0.0f;
    int _cachedShadowResolution = 0;
    std::vector<OrderPtr> _orders;
};

} // namespace stowly::city
