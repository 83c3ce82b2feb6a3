/*
 * Drives the town screen: loading sets up map, buttons, shadows and hints, then fills the map with
 * orders that pair a level with a customer and, where one is free, a building. Orders come from
 * the save, then the main queue, then the VIP queue, and the result is saved again. Pins, the play
 * button and gallery replays lead to CloseAndStartLevel, which switches level once the screen has
 * closed. The home opens over the town, which is hidden until it returns. Shadow settings are
 * global, so the cached values are put back on both ways out.
 */
#include "game/screens/city/CityScreen.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharactersLibrary.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/characters/navigation/NavigationController.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/manager/GameManager.h"
#include "game/maps/city/CarsController.h"
#include "game/maps/city/CityMap.h"
#include "game/maps/city/MapCharactersController.h"
#include "game/maps/city/MapObject.h"
#include "game/maps/city/MapObjectButtonAnchor.h"
#include "game/maps/city/Order.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/screens/city/IntroControl.h"
#include "game/screens/city/StartLevelControl.h"
#include "game/screens/gallery/GalleryController.h"
#include "game/screens/home/HomeScreen.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/ClickTutorialExtensions.h"
#include "game/tutorials/framework/TutorialController.h"
#include "game/tutorials/framework/TutorialShade.h"
#include "game/tutorials/framework/TutorialShadeExtensions.h"
#include "toolkit/audio/AudioService.h"
#include "ui/controls/QuillButton.h"
#include "ui/services/ads/AdsService.h"

namespace stowly::city {

namespace {

// Customer id of VIP orders; the random pool leaves it out.
constexpr const char* Aiden = "aiden";
// Customer id preferred for administrative and school levels unless it is already in use.
constexpr const char* Chloe = "chloe";
/// The engine's medium shadow map, in texels.
constexpr int MediumShadowResolution = 1024;
// Seconds the home hint waits after the screen has loaded.
constexpr float TapToHomeDelay = 1.0f;
/// Seconds the transit shadow stays once the town shows again after the home.
constexpr float ShadowLiftDelay = 0.1f;
// Seconds of rest before each double beat of the home badge.
constexpr float BadgeWait = 4.0f;
constexpr float BadgeScale = 1.3f;
constexpr float BadgeStepSeconds = 0.2f;
const engine::Vector3 PinHandOffset{0.0f, 20.0f, 0.0f};
const engine::Vector3 HomeHandOffset{0.0f, -60.0f, 0.0f};

// The instance is dereferenced without a test, so the save must exist before this screen is used.
// The reference leads to the shared save, so writes through it change that save.
GameSaveData& Save() {
    return *GameSaveData::Instance();
}

const GameSettings& Settings() {
    return *GameSettings::Instance();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Null without a game manager; the hint functions then do nothing.
TutorialController* Tutorials() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->GetTutorialController() : nullptr;
}

// Shade and hand are looked up separately, so either one still shows when the other is missing.
// Both get the same delay.
void ShowHint(engine::RectTransform* target, float delay, const engine::Vector3& handOffset) {
    TutorialController* tutorials = Tutorials();
    if (tutorials == nullptr || target == nullptr) {
        return;
    }
    if (TutorialShade* shade = tutorials->Shade()) {
        auto params = std::make_shared<TutorialShade::BindToRectTransform>();
        params->Target = engine::Ref<engine::RectTransform>(target);
        params->Delay = delay;
        shade->Show(params);
    }
    if (ClickTutorial* hand = tutorials->GetClickTutorial()) {
        ClickTutorialExtensions::ShowBindedToUiObject(*hand, &target->GetTransform(), handOffset, delay);
    }
}

void HideHint() {
    TutorialController* tutorials = Tutorials();
    if (tutorials == nullptr) {
        return;
    }
    if (TutorialShade* shade = tutorials->Shade()) {
        shade->Hide();
    }
    if (ClickTutorial* hand = tutorials->GetClickTutorial()) {
        hand->Hide();
    }
}

} // namespace

void CityScreen::Describe(engine::TypeBuilder<CityScreen>& type) {
    type.Base<Base>();
    type.Field("_map", &CityScreen::_map);
    type.Field("_surface", &CityScreen::_surface);
    type.Field("_buttonsRoot", &CityScreen::_buttonsRoot);
    type.Field("_homeButtonMark", &CityScreen::_homeButtonMark);
    type.Field("_galleryButton", &CityScreen::_galleryButton);
    type.Field("_playButton", &CityScreen::_playButton);
    type.Field("_homeButton", &CityScreen::_homeButton);
    type.Field("_introControl", &CityScreen::_introControl);
    type.Field("_startLevelControl", &CityScreen::_startLevelControl);
    type.Field("_galleryController", &CityScreen::_galleryController);
    type.Field("_navigationController", &CityScreen::_navigationController);
    type.Field("_tutorialDelay", &CityScreen::_tutorialDelay);
}

void CityScreen::HandleCreated() {
    Base::HandleCreated();
    // Gives the cache real values from the start, so a restore before OnLoaded wouldn't write
    // unset numbers.
    _cachedShadowDistance = engine::QualitySettings::ShadowDistance();
    _cachedShadowResolution = engine::QualitySettings::ShadowResolution();
}

void CityScreen::HandleDestroyed() {
    // The badge pulse loops without end under this id, so it is stopped before the screen goes.
    engine::Tweens::Kill(engine::TweenId(this));
    Base::HandleDestroyed();
}

void CityScreen::RestoreShadowSettings() const {
    engine::QualitySettings::SetShadowDistance(_cachedShadowDistance);
    engine::QualitySettings::SetShadowResolution(_cachedShadowResolution);
}

// Remembers the current values, then sets the town's. A restore must come between two calls: a
// second call in a row would cache the town's own values, and the settings from before the town
// would be lost.
void CityScreen::ApplyCityShadowSettings() {
    _cachedShadowDistance = engine::QualitySettings::ShadowDistance();
    _cachedShadowResolution = engine::QualitySettings::ShadowResolution();
    engine::QualitySettings::SetShadowDistance(CityShadowDistance);
    engine::QualitySettings::SetShadowResolution(MediumShadowResolution);
}

// The order of the steps matters: the map is initialised before orders are placed on it, and the
// hints come last, when the buttons they point at have been shown or hidden.
void CityScreen::OnLoaded(std::any parameters) {
    CityMap* map = _map.Get();
    if (map != nullptr && map->Camera() != nullptr) {
        map->Camera()->SetEnabled(true);
    }
    if (engine::Canvas* canvas = GetCanvas()) {
        canvas->SetPlaneDistance(CanvasPlaneDistance);
    }
    ApplyCityShadowSettings();
    if (const auto feedbacks = FeedbacksLibrary::Instance()) {
        // By name, so that the map shows at once while the home tune may still be rendering.
        quillora::AudioService::Instance().PlayMusic(feedbacks->HomeMusicPath());
    }
    if (quillora::ads::IAdsService* ads = quillora::ads::AdsService::Instance()) {
        ads->ShowBanner();
    }
    if (map != nullptr) {
        map->Initialize(Settings().GetCitySettings(), Save().GetCityData(), GetCanvas(), _surface.Get(),
                        _navigationController.Get());
        map->MapObjectButtonClicked.Subscribe(*this, &CityScreen::OnMapObjectButtonClicked);
    }
    if (_playButton) {
        _playButton->OnClick.Subscribe(*this, &CityScreen::OnPlayButtonClicked);
    }
    if (_galleryButton) {
        _galleryButton->OnClick.Subscribe(*this, &CityScreen::OnGalleryButtonClicked);
    }
    if (_homeButton) {
        _homeButton->OnClick.Subscribe(*this, &CityScreen::OnHomeButtonClicked);
    }
    if (_introControl) {
        _introControl->Initialize(GetCanvas());
    }
    if (_startLevelControl) {
        _startLevelControl->Initialize(GetCanvas());
    }
    const int levelNumber = Save().LevelNumber;
    if (engine::RectTransform* buttons = _buttonsRoot.Get()) {
        if (Settings().EnableBanner()) {
            // Added to the current position, so running this twice on one screen would lift the
            // buttons twice.
            buttons->SetAnchoredPosition(buttons->AnchoredPosition() + engine::Vector2(0.0f, BannerLift));
        }
        // At level number 1 the buttons stay hidden; from 2 on they show.
        buttons->GetSceneObject().SetActive(levelNumber > 1);
    }
    // The comparison is strict: with HomeAfterLevel at 3 the home button first shows at level
    // number 4.
    const bool homeShown = levelNumber > Settings().GetHomeGeneralSettings().HomeAfterLevel();
    if (_homeButton) {
        _homeButton->GetSceneObject().SetActive(homeShown);
    }
    if (_homeButtonMark) {
        _homeButtonMark->GetSceneObject().SetActive(Save().CollectedStuffChanged);
        if (Save().CollectedStuffChanged) {
            StartHomeBadgePulse();
        }
    }
    if (gallery::GalleryController* gallery = _galleryController.Get()) {
        gallery->Initialize();
        gallery->ReplayClicked.Subscribe(
            *this, [this](const std::shared_ptr<LevelSettings>& level) { OnReplayLevelClicked(level); });
        gallery->Hide(false);
    }
    if (map != nullptr) {
        if (CarsController* cars = map->Cars()) {
            cars->Play();
        }
        if (MapCharactersController* characters = map->Characters()) {
            characters->RunPassers();
        }
    }
    // Needs the initialised map and has to come before StartIntroduction, which hides the pins
    // that this shows.
    UpdateProgression();
    // The pin hint goes first: the home hint is considered only once TapToPin is cleared, so the
    // two don't compete for the same shade and hand.
    if (Save().Tutorials().TapToPin) {
        StartIntroduction();
    } else if (homeShown && Save().Tutorials().TapToHome) {
        ShowTapToHomeTutorial(TapToHomeDelay);
    }
    // The base takes the parameters over; this screen doesn't read them itself.
    Base::OnLoaded(std::move(parameters));
}

// Hides the pins for the length of the intro, then shows them, snaps the map to the first building
// with an order and points the hint at it. Without an intro control the second half runs at once.
void CityScreen::StartIntroduction() {
    CityMap* map = _map.Get();
    if (map != nullptr) {
        map->HideAllButtons(false);
    }
    engine::Ref<CityScreen> self(*this);
    auto afterIntro = [self] {
        // The intro ends later, when the screen or its map may be gone, so both are tested.
        if (!self || !self->_map) {
            return;
        }
        self->_map->ShowAvailableButtons(true);
        const std::vector<MapObject*> withOrder = self->_map->GetMapObjectsWithOrder();
        if (!withOrder.empty()) {
            self->_map->SnapTo(*withOrder.front(), true, 0.0f);
            self->ShowTapToPinTutorial(withOrder.front());
        }
    };
    if (_introControl) {
        _introControl->Show(afterIntro);
    } else {
        afterIntro();
    }
}

// Scales the badge to 1.3 and back twice after each wait. The badge must exist, which OnLoaded
// tests before it calls this.
void CityScreen::StartHomeBadgePulse() {
    engine::Transform& badge = _homeButtonMark->GetTransform();
    engine::Sequence pulse = engine::Tweens::CreateSequence(*this);
    pulse.AppendInterval(BadgeWait)
        .Append(engine::TransformTweens::Scale(badge, BadgeScale, BadgeStepSeconds).SetEase(engine::Ease::InQuad))
        .Append(engine::TransformTweens::Scale(badge, 1.0f, BadgeStepSeconds).SetEase(engine::Ease::OutQuad))
        .Append(engine::TransformTweens::Scale(badge, BadgeScale, BadgeStepSeconds).SetEase(engine::Ease::InQuad))
        .Append(engine::TransformTweens::Scale(badge, 1.0f, BadgeStepSeconds).SetEase(engine::Ease::OutQuad));
    // A loop count of -1 repeats without end; the id is the one HandleDestroyed kills.
    pulse.SetLoops(-1).SetUnscaled(true).SetId(engine::TweenId(this));
}

// A completed level listed among the reused ones counts as open. Otherwise AddSavedOrders would
// drop the order of a reused level, and the play button wouldn't resume it.
bool CityScreen::IsLevelCompleted(const std::string& id) {
    const GameSaveData& save = Save();
    return save.IsCompletedLevel(id) && !save.ReusedLevels().contains(id);
}

bool CityScreen::ContainsLevel(const std::vector<OrderPtr>& orders, const std::string& levelId) {
    return std::any_of(orders.begin(), orders.end(),
                       [&levelId](const OrderPtr& order) { return order->Level()->Id() == levelId; });
}

// Rebuilds the orders from scratch by priority. Saved orders come first so that the player finds
// the same pins again, and the customers collected in excluded are passed along so that later
// sources avoid them.
void CityScreen::UpdateProgression() {
    _orders.clear();
    std::vector<std::string> excluded;
    const int capacity = Settings().GetCitySettings().GetPinsCount(Save().LevelNumber - 1);
    AddSavedOrders(excluded);
    // Only the room left by the saved orders is filled: a capacity of 3 with 2 saved orders asks
    // for 1 more, while 4 saved orders give -1 and nothing is added.
    AddMainQueueOrders(capacity - static_cast<int>(_orders.size()), excluded);
    // The VIP order comes on top of the capacity, which is not consulted here.
    AddVipQueueOrders(1, excluded);
    // Leaving here also skips the save, so the stored list isn't replaced by an empty one.
    if (_orders.empty()) {
        return;
    }
    // Placing goes before saving because it settles the building ids that are written.
    PlaceOrders();
    SaveSelectedOrders();
    if (_map) {
        _map->ShowAvailableButtons(true);
    }
}

void CityScreen::AddSavedOrders(std::vector<std::string>& excluded) {
    const auto& saved = Save().GetCityData().Orders();
    if (!saved.has_value()) {
        return;
    }
    for (const OrderData& data : *saved) {
        // An order whose level the settings no longer know is skipped, and its entry disappears
        // when the list is next saved.
        std::shared_ptr<LevelSettings> level = Settings().GetLevelSettings(data.LevelId);
        if (level == nullptr) {
            engine::Log::Warning("Failed to load order from save. LevelId = {}", data.LevelId);
            continue;
        }
        if (IsLevelCompleted(level->Id())) {
            continue;
        }
        auto order = std::make_shared<city::Order>(level, data.CustomerId);
        // This is only a request so far; PlaceOrders checks that the building exists and is free.
        order->SetMapObjectId(data.MapObjectId);
        _orders.push_back(order);
        excluded.push_back(data.CustomerId);
    }
}

// Takes the first levels of the queue that are neither completed nor already ordered, so new
// levels come up in the queue's own order. Returns how many were added, which can be fewer than
// count; the callers fill the gap with completed levels.
int CityScreen::AddOrders(const std::vector<std::shared_ptr<LevelSettings>>& queue, int count,
                          std::vector<std::string>& excluded) {
    int added = 0;
    for (const std::shared_ptr<LevelSettings>& level : queue) {
        if (added >= count) {
            break;
        }
        // The list of orders grows inside the loop, so this test catches saved orders as well as a
        // level that stands in the queue twice.
        if (level == nullptr || Save().IsCompletedLevel(level->Id()) || ContainsLevel(_orders, level->Id())) {
            continue;
        }
        std::string customer = GetRandomCustomerId(*level, excluded);
        // Copied before the string is moved into the order; the next customer drawn then avoids
        // this one.
        excluded.push_back(customer);
        _orders.push_back(std::make_shared<city::Order>(level, std::move(customer)));
        ++added;
    }
    return added;
}

// Draws completed levels at random without repeats, since each pick is erased from the candidates.
// Returns the number added, fewer than count when the candidates run out.
int CityScreen::AddCompletedOrders(const std::vector<std::shared_ptr<LevelSettings>>& queue, int count,
                                   std::vector<std::string>& excluded) {
    if (count <= 0) {
        return 0;
    }
    std::vector<std::shared_ptr<LevelSettings>> candidates;
    for (const std::shared_ptr<LevelSettings>& level : queue) {
        if (level != nullptr && Save().IsCompletedLevel(level->Id()) && !ContainsLevel(_orders, level->Id())) {
            candidates.push_back(level);
        }
    }
    int added = 0;
    while (!candidates.empty() && added < count) {
        // Relies on Range leaving out its upper bound: three candidates give index 0, 1 or 2.
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        std::shared_ptr<LevelSettings> level = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        // IsLevelCompleted looks at the reused levels, so without this mark the order would be
        // dropped the next time the saved orders are read.
        Save().ReuseLevel(level->Id());
        std::string customer = GetRandomCustomerId(*level, excluded);
        excluded.push_back(customer);
        _orders.push_back(std::make_shared<city::Order>(level, std::move(customer)));
        ++added;
    }
    return added;
}

void CityScreen::AddMainQueueOrders(int count, std::vector<std::string>& excluded) {
    if (count <= 0) {
        return;
    }
    const auto& main = Settings().MainLevels();
    const int added = AddOrders(main, count, excluded);
    // With a count of 3 and one new level found, two completed levels are asked for. The test for
    // an empty queue also protects begin() + 1 below.
    if (added < count && !main.empty()) {
        // The first room is the tutorial room: it never comes back as a reused order.
        const std::vector<std::shared_ptr<LevelSettings>> rest(main.begin() + 1, main.end());
        AddCompletedOrders(rest, count - added, excluded);
    }
}

// Adds a VIP order when none is on the list, the level number has reached the VIP start and enough
// levels have passed since the last one. With the last VIP at level number 10 and a recharge of 3,
// number 13 gives 13 - 10 - 1 = 2 and waits, while 14 gives 3 and passes.
void CityScreen::AddVipQueueOrders(int count, std::vector<std::string>& excluded) {
    const GameSaveData& save = Save();
    const bool hasVip =
        std::any_of(_orders.begin(), _orders.end(), [](const OrderPtr& order) { return order->IsVip(); });
    if (count <= 0 || hasVip || save.LevelNumber < Settings().VipLevelsStart() ||
        save.LevelNumber - save.LastVipLevelNumber - 1 < Settings().VipLevelsRecharge()) {
        return;
    }
    const int added = AddOrders(Settings().VipLevels(), count, excluded);
    if (added < count) {
        // The whole VIP queue may come back, its first level included, unlike the main queue.
        AddCompletedOrders(Settings().VipLevels(), count - added, excluded);
    }
}

// VIP levels get a fixed customer even if it is excluded, and administrative and school levels get
// theirs while it is free. Other levels draw from the customers not yet in use. The result is
// empty without a library or when the library lists no customers.
std::string CityScreen::GetRandomCustomerId(const LevelSettings& level,
                                            const std::vector<std::string>& excluded) const {
    if (level.IsVip()) {
        return Aiden;
    }
    if ((level.Category() == LevelCategory::Administrative || level.Category() == LevelCategory::School) &&
        !Contains(excluded, Chloe)) {
        return Chloe;
    }
    const std::shared_ptr<CharactersLibrary> library = CharactersLibrary::Instance();
    if (library == nullptr) {
        return {};
    }
    const std::vector<std::string>& all = library->GetAllPredefinedCustomersIds();
    std::vector<std::string> pool;
    for (const std::string& id : all) {
        if (id != Aiden && id != Chloe && !Contains(excluded, id)) {
            pool.push_back(id);
        }
    }
    // When the pool is used up the draw falls back to the full list, so a customer can then appear
    // twice and the two special ids can be drawn as well.
    const std::vector<std::string>& from = pool.empty() ? all : pool;
    if (from.empty()) {
        return {};
    }
    return from[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
}

void CityScreen::PlaceOrders() {
    CityMap* map = _map.Get();
    if (map == nullptr) {
        return;
    }
    // Saved buildings are reserved first, so that an order placed at random can't take a later order's building.
    std::vector<OrderPtr> unplaced;
    for (const OrderPtr& order : _orders) {
        MapObject* saved = order->MapObjectId() ? map->GetMapObject(*order->MapObjectId()) : nullptr;
        // If two saved orders name the same building, the first keeps it and the second goes to
        // the next pass.
        if (saved != nullptr && !saved->HasOrder()) {
            saved->SetOrder(order);
            continue;
        }
        // True for an unknown id and also for a building that is already taken; an order that
        // never had a building passes without a warning.
        if (order->MapObjectId()) {
            engine::Log::Warning("Missing MapObject with id {}. Fallback to random point.", *order->MapObjectId());
        }
        unplaced.push_back(order);
    }
    for (const OrderPtr& order : unplaced) {
        MapObject* building = map->GetFreeMapObject(order->Level()->Category());
        if (building == nullptr) {
            engine::Log::Warning("No available MapObject for level category {}",
                                 engine::EnumName(order->Level()->Category()));
            // The order stays in the list and is saved without a building, so the next load tries
            // to place it again.
            order->SetMapObjectId(std::nullopt);
            continue;
        }
        order->SetMapObjectId(building->Id());
        building->SetOrder(order);
    }
}

// Replaces the saved list as a whole. The id of the order's customer object is preferred, and the
// id the order was made with serves when there is no such object.
void CityScreen::SaveSelectedOrders() {
    CityData& data = Save().GetCityData();
    data.ClearOrders();
    for (const OrderPtr& order : _orders) {
        const PredefinedCustomerController* customer = order->Customer();
        data.AddOrder(OrderData{order->Level()->Id(), customer != nullptr ? customer->Id() : order->CustomerId(),
                                order->MapObjectId()});
    }
}

// The pins stay hidden while the start panel is open; OnStartLevelControlClosed brings them back
// if no level is started.
void CityScreen::OnMapObjectButtonClicked(MapObject& mapObject) {
    if (_map) {
        _map->HideAllButtons(true);
    }
    if (_startLevelControl) {
        _startLevelControl->Show(mapObject.GetOrder(), [this](OrderPtr order) { OnStartLevelControlClosed(order); });
    }
}

// A null order means that the panel was closed without a start: the pins return, and so does the
// hint if it is still due. With an order the hint is dismissed and the level starts.
void CityScreen::OnStartLevelControlClosed(OrderPtr order) {
    if (order != nullptr) {
        DismissTapToPinTutorial();
        CloseAndStartLevel(order->Level(), false);
        return;
    }
    if (_map) {
        _map->ShowAvailableButtons(true);
    }
    // Null lets the tutorial choose the first building with an order.
    ShowTapToPinTutorial(nullptr);
}

// A level in progress takes precedence over the pins; only without one is an order drawn at
// random.
void CityScreen::OnPlayButtonClicked() {
    const std::optional<std::string>& inProgress = Save().CurrentLevel().LevelSceneName;
    if (inProgress.has_value() && !inProgress->empty()) {
        // The stored scene name serves as the level id for this lookup.
        std::shared_ptr<LevelSettings> level = Settings().GetLevelSettings(*inProgress);
        if (level != nullptr && !IsLevelCompleted(level->Id())) {
            CloseAndStartLevel(level, false);
        }
        return;
    }
    std::vector<OrderPtr> plain;
    if (_map) {
        for (MapObject* building : _map->GetMapObjectsWithOrder()) {
            // VIP orders are left out of the draw, so a random start doesn't use one up.
            if (!building->GetOrder()->IsVip()) {
                plain.push_back(building->GetOrder());
            }
        }
    }
    if (plain.empty()) {
        engine::Log::Warning("No orders to start level.");
        return;
    }
    CloseAndStartLevel(
        plain[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(plain.size())))]->Level(), false);
}

void CityScreen::OnGalleryButtonClicked() {
    if (gallery::GalleryController* gallery = _galleryController.Get()) {
        gallery->Show();
    }
}

void CityScreen::OnReplayLevelClicked(std::shared_ptr<LevelSettings> level) {
    if (level != nullptr) {
        CloseAndStartLevel(std::move(level), true);
    }
}

// Writes the choice to the game manager and the save first, then closes behind the transit shadow.
// The switch to the level waits for ScreenClosed, by which time the manager already knows the
// level.
void CityScreen::CloseAndStartLevel(std::shared_ptr<LevelSettings> level, bool replay) {
    // A second click during the close would otherwise subscribe the level switch again.
    if (IsClosing()) {
        return;
    }
    GameSaveData& save = Save();
    if (replay) {
        // A replay starts from an empty record, while a normal start keeps it, so that a level in
        // progress can be resumed.
        save.CurrentLevel() = LevelData();
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->SetCurrentLevel(level);
    }
    save.LevelReplay = replay;
    save.LevelAdditionalReward = replay ? Settings().LevelReplayAdditionalReward() : LevelReward::None();
    // Copied to locals so that the callback below needs nothing from the closing screen.
    const float distance = _cachedShadowDistance;
    const int resolution = _cachedShadowResolution;
    // Bound to the application's lifetime and not to this screen's, so the end of the screen
    // doesn't cancel the restore and the switch.
    ScreenClosed.SubscribeFor(engine::ApplicationLifetime(), [distance, resolution](const std::any&) {
        engine::QualitySettings::SetShadowDistance(distance);
        engine::QualitySettings::SetShadowResolution(resolution);
        if (GameManager* manager = GameManager::Instance()) {
            manager->SwitchToLevel();
        }
    });
    if (TutorialController* tutorials = Tutorials()) {
        tutorials->HideAll();
    }
    engine::Ref<CityScreen> self(*this);
    // Closing from the shadow's callback, not directly, keeps the close tied to the cover; the Ref
    // is tested because the screen may be gone by then.
    quillora::ui::HudManager::Instance().ShowTransitShadow([self] {
        if (self) {
            self->Close();
        }
    });
}

// Opens the home over the town instead of closing this screen. The home's callbacks hide the town
// and, when the home has closed, bring it back with its shadows and its input.
void CityScreen::OnHomeButtonClicked() {
    DismissTapToHomeTutorial();
    // The home screen keeps and restores shadow settings of its own; the city's are put back before it opens.
    RestoreShadowSettings();
    // The house covers the town while it is open: the town's map sleeps until the home closes.
    SetInteractable(false);
    // The callbacks run later, so they hold a Ref and test it instead of capturing this.
    engine::Ref<CityScreen> self(*this);
    home::HomeScreen::Show(
        {},
        [self](const std::any&) {
            // Shared by the branches with and without ads. Lifting the transit shadow stands
            // outside the test, so it is requested even if this screen is gone.
            auto townBack = [self] {
                if (self) {
                    // The home has put back the shadows it found; the town takes its own again.
                    self->ApplyCityShadowSettings();
                    self->SetTownShown(true);
                    self->SetInteractable(true);
                }
                // The home closes behind the transit shadow; the town that shows again lifts it.
                quillora::ui::HudManager::Instance().HideTransitShadow({}, ShadowLiftDelay);
            };
            // With an ads service the town returns from the interstitial's result callback,
            // otherwise at once.
            if (quillora::ads::IAdsService* ads = quillora::ads::AdsService::Instance()) {
                ads->ShowInterstitial(HomeOutInterstitial,
                                      [townBack](const quillora::ads::IAdsImpressionResult&) { townBack(); });
            } else {
                townBack();
            }
        },
        true,
        [self] {
            if (self) {
                self->SetTownShown(false);
            }
        },
        [](home::HomeScreen&) {
            if (quillora::ads::IAdsService* ads = quillora::ads::AdsService::Instance()) {
                ads->ShowInterstitial(HomeInInterstitial, {});
            }
        });
}

void CityScreen::SetTownShown(bool shown) {
    if (_map) {
        _map->GetSceneObject().SetActive(shown);
        // The tap-home hint held the map still; coming back from the home, it scrolls again.
        if (shown) {
            _map->SetInteractable(true);
        }
    }
    // The city's buttons and pins sit on its canvas, which stays up under the home: they would draw over the house,
    // which has buttons and pins of its own where the town's stand.
    if (engine::RectTransform* buttons = _buttonsRoot.Get()) {
        // Repeats the level check of OnLoaded, so coming back from the home doesn't reveal buttons
        // that were hidden at level number 1.
        buttons->GetSceneObject().SetActive(shown && Save().LevelNumber > 1);
    }
    if (engine::RectTransform* surface = _surface.Get()) {
        surface->GetSceneObject().SetActive(shown);
    }
}

// Works only while TapToPin is set. A null building stands for the first one with an order, and
// without a pin to point at it returns before the map is held still.
void CityScreen::ShowTapToPinTutorial(MapObject* mapObject) {
    if (!Save().Tutorials().TapToPin) {
        return;
    }
    if (mapObject == nullptr && _map) {
        const std::vector<MapObject*> withOrder = _map->GetMapObjectsWithOrder();
        mapObject = withOrder.empty() ? nullptr : withOrder.front();
    }
    if (mapObject == nullptr || mapObject->ButtonAnchor() == nullptr) {
        return;
    }
    ShowHint(mapObject->ButtonAnchor()->ButtonTransform(), _tutorialDelay, PinHandOffset);
    if (_map) {
        // A map that scrolled would carry the pin away from under the hand.
        _map->SetInteractable(false);
    }
    // The configured delay applies to the first showing; when the hint returns after the start
    // panel was closed, it comes without a wait.
    _tutorialDelay = 0.0f;
}

// Clears the flag in the save, so the later calls that would show this hint return early.
void CityScreen::DismissTapToPinTutorial() {
    if (!Save().Tutorials().TapToPin) {
        return;
    }
    Save().Tutorials().TapToPin = false;
    HideHint();
}

// Like the pin hint it holds the map still; SetTownShown(true) releases the map on the way back
// from the home.
void CityScreen::ShowTapToHomeTutorial(float delay) {
    if (!Save().Tutorials().TapToHome || !_homeButton) {
        return;
    }
    ShowHint(_homeButton->GetComponent<engine::RectTransform>(), delay, HomeHandOffset);
    if (_map) {
        _map->SetInteractable(false);
    }
}

void CityScreen::DismissTapToHomeTutorial() {
    // This runs on every home click, so the early return keeps it from hiding a hint that belongs
    // to something else.
    if (!Save().Tutorials().TapToHome) {
        return;
    }
    Save().Tutorials().TapToHome = false;
    HideHint();
}

} // namespace stowly::city
