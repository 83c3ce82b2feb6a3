/*
 * Drives a level scene from its creation to the hand-over to the game manager. Creation builds the
 * stage list and applies the configured exclusions; the start checks the save record against that
 * list, restores the objects, shows a room and enters the stage machine. The machine's position is
 * `ActiveStageIndex` in the record itself, so progress and resume point are one number. A finished
 * stage calls `CompleteStage`, which advances the index and runs the next stage, until the index
 * reaches the stage count and a routine takes the photo. Stage list and skip names must be final
 * before the record is checked.
 */
#include "game/level/Level.h"

#include <algorithm>
#include <array>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpritePage.h"
#include "engine/scene/Scene.h"
#include "game/cameras/RoomCamera.h"
#include "game/input/UserInputController.h"
#include "game/items/Stuff.h"
#include "game/level/ISaveable.h"
#include "game/level/LevelServices.h"
#include "game/level/Room.h"
#include "game/level/boxes/Box.h"
#include "game/level/stages/AbstractStage.h"
#include "game/level/stages/FloorWallsStage.h"
#include "game/level/stages/FurniturePinsStage.h"
#include "game/level/stages/FurnitureStage.h"
#include "game/level/stages/PackingStage.h"
#include "game/level/stages/StowlyStage.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/level/LevelData.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/screens/hud/RoomButton.h"
#include "game/screens/hud/RoomButtonsPanel.h"
#include "ui/services/ads/IAdsService.h"
#include "ui/services/analytics/AnalyticsHelper.h"

namespace stowly {
namespace {

using quillora::analytics::AnalyticsHelper;

constexpr const char* LevelStartInterstitial = "ad_interstitial_level_start";
// A photo 1000 pixels wide becomes a sprite 10 units wide.
constexpr float PhotoPixelsPerUnit = 100.0f;

engine::Ref<Level>& CurrentLevel() {
    static engine::Ref<Level> current;
    return current;
}

// Without an instance the callers get default settings, a new object on each call, so they need no
// null check.
std::shared_ptr<GameSettings> Settings() {
    auto settings = GameSettings::Instance();
    return settings != nullptr ? settings : std::make_shared<GameSettings>();
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// `includeInactive` matters to the callers: rooms, buttons, items and boxes are looked up among
// active objects only, while ids and saveables are looked up among inactive ones too, so that a
// hidden object still gets its record.
template <class T>
std::vector<T*> Below(const engine::Component& root, bool includeInactive) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, includeInactive);
    return found;
}

std::string LevelIdForAnalytics() {
    GameManager* manager = GameManager::Instance();
    if (manager == nullptr) {
        return {};
    }
    return manager->CurrentLevelScene().value_or(std::string());
}

// The photo as a sprite over the whole picture, held at its bottom left.
std::shared_ptr<engine::Sprite> PhotoSprite(const engine::Texture2D& texture, const std::string& name) {
    engine::Bitmap bitmap(texture.Width(), texture.Height());
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            const std::array<std::uint8_t, 4> pixel = texture.GetPixel(x, y);
            // Rows follow one another without gaps: in a picture 4 pixels wide, pixel (1, 2) is
            // number 2 * 4 + 1 = 9 and starts at byte 9 * `BytesPerPixel`. The casts come before
            // the multiplication so that it is done in `std::size_t`, not `int`.
            const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.Width()) +
                                    static_cast<std::size_t>(x)) *
                                   engine::Bitmap::BytesPerPixel;
            std::copy(pixel.begin(), pixel.end(), bitmap.Pixels().begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    auto page = std::make_shared<engine::SpritePage>(std::move(bitmap));
    return engine::Sprite::OverWholePage(name, std::move(page), {0.0f, 0.0f}, PhotoPixelsPerUnit);
}

} // namespace

void Level::Describe([[maybe_unused]] engine::TypeBuilder<Level>& type) {}

Level* Level::Current() {
    return CurrentLevel().Get();
}

std::string Level::LevelSceneName() const {
    const engine::Scene* scene = GetSceneObject().GetScene();
    return scene != nullptr ? scene->Name() : std::string();
}

bool Level::IsUserInputEnable() const {
    const UserInputController* input = _userInput.Get();
    return input != nullptr && input->Enabled();
}

RoomCamera* Level::GetRoomCamera() {
    // Only a camera that was found is cached; a level without one searches its descendants again
    // on every call.
    if (!_roomCameraInternal) {
        _roomCameraInternal = GetComponentInChildren<RoomCamera>(true);
    }
    return _roomCameraInternal.Get();
}

// Creation ----------------------------------------------------------------------------------------------------

void Level::HandleCreated() {
    // Set first, so that the stages woken further down can already reach the level through
    // `Current`.
    CurrentLevel() = this;
    if (RoomCamera* camera = GetRoomCamera(); camera != nullptr && camera->RealCamera() != nullptr) {
        _cameraDirection = camera->RealCamera()->GetTransform().Forward();
    }
    _userInput = GetComponent<UserInputController>();
    InitStages();
    FindRoomsAndButtons();
    ExcludeConfiguredStuffAndBoxes();
    MarkSkippedStages();
    MergePremiumBoxes();
}

void Level::AddStage(AbstractStage& stage) {
    // `InitStages` also finds stages on inactive objects, so the object is switched on here. What
    // a stage shows is governed separately, by `ShowStageContent` and `HideStageContent`.
    stage.GetSceneObject().SetActive(true);
    _stages.emplace_back(&stage);
}

void Level::InitStages() {
    // The order of the blocks below is the run order, and the save record stores a position in
    // this list together with the stage names. A change of order or content therefore makes
    // `SaveDataIsValid` refuse older records, and the level starts afresh.
    _stages.clear();
    if (PackingStage* packing = GetComponentInChildren<PackingStage>(true)) {
        AddStage(*packing);
    }
    if (FloorWallsStage* finishes = GetComponentInChildren<FloorWallsStage>(true)) {
        AddStage(*finishes);
    }
    if (FurnitureStage* furniture = GetComponentInChildren<FurnitureStage>(true)) {
        if (Settings()->DisableFurnitureBoxes()) {
            // The pins stage takes the furniture stage's object, and so its content, as its own.
            AddStage(furniture->GetSceneObject().AddComponent<FurniturePinsStage>());
        } else {
            AddStage(*furniture);
        }
    }
    if (StowlyStage* stowly = GetComponentInChildren<StowlyStage>(true)) {
        AddStage(*stowly);
    }
    // Guarantees at least one stage, so a scene without stage components is still playable.
    if (_stages.empty()) {
        AddStage(GetSceneObject().AddComponent<StowlyStage>());
    }
    // Woken in a loop of their own, once the list is complete, so that a stage can already see all
    // the others through `Stages`.
    for (const engine::Ref<AbstractStage>& stage : _stages) {
        stage->AwakeStage(*this);
    }
}

void Level::FindRoomsAndButtons() {
    // Finds active rooms only, so it has to run before `ShowRoom`, which deactivates all rooms but
    // one.
    const std::vector<Room*> rooms = Below<Room>(*this, false);
    _rooms.assign(rooms.begin(), rooms.end());
    const std::vector<RoomButton*> buttons = Below<RoomButton>(*this, false);
    _roomButtons.assign(buttons.begin(), buttons.end());
    _roomButtonsPanel = GetComponentInChildren<RoomButtonsPanel>(false);
    // Without a panel the buttons get neither a room nor subscriptions here.
    if (RoomButtonsPanel* panel = _roomButtonsPanel.Get()) {
        // Button i belongs to room i; a scene with more buttons than rooms leaves the extra ones unlinked.
        for (std::size_t i = 0; i < _roomButtons.size(); ++i) {
            RoomButton& button = *_roomButtons[i];
            button.SetLinkedRoom(i < _rooms.size() ? _rooms[i].Get() : nullptr);
            button.Clicked.Subscribe(
                *this, [this](RoomButton& clicked, engine::PointerEventData&) { OnRoomButtonClicked(clicked); });
            button.StuffIsDropped.Subscribe(*this, &Level::OnStuffDroppedOnRoomButton);
        }
        if (RoomCamera* camera = GetRoomCamera()) {
            panel->Init(*camera, _roomButtons);
        }
    }
    for (const engine::Ref<Room>& room : _rooms) {
        room->Progress = 0.0f;
    }
}

void Level::ExcludeConfiguredStuffAndBoxes() {
    const auto settings = Settings();
    const std::string levelId = LevelSceneName();
    const std::vector<std::string> excludedStuff = settings->GetLevelExcludedStuff(levelId);
    if (!excludedStuff.empty()) {
        // Matched by scene object name, not by id: items that share a listed name are all
        // excluded.
        for (Stuff* stuff : Below<Stuff>(*this, false)) {
            if (Contains(excludedStuff, stuff->GetSceneObject().Name())) {
                stuff->ExcludeFromLevel();
            }
        }
    }
    const std::vector<std::string> excludedBoxes = settings->GetLevelExcludedBoxes(levelId);
    for (Box* box : Below<Box>(*this, false)) {
        if ((box->PremiumBox && settings->DisablePremiumBoxes()) ||
            Contains(excludedBoxes, box->GetSceneObject().Name())) {
            box->ExcludeFromLevel();
        }
    }
}

void Level::MarkSkippedStages() {
    const auto settings = Settings();
    // These names are also stored in the save record and compared on the next load, so a changed
    // exclusion list discards the saved progress of the level.
    _skipStagesNames = settings->GetLevelExcludedStages(LevelSceneName());
    if (settings->DisablePackingStage()) {
        _skipStagesNames.emplace_back("packing");
    }
    for (const engine::Ref<AbstractStage>& stage : _stages) {
        const bool isStowly = stage->StageName() == StowlyStage::Name;
        // This mode overrides the name list: the stowly stage runs even when it is listed, and
        // every other stage is skipped.
        if (settings->OnlyStowlyMode()) {
            stage->SetSkippedStage(!isStowly);
        } else if (Contains(_skipStagesNames, stage->StageName())) {
            stage->SetSkippedStage(true);
        }
    }
}

// The first premium box found stays and takes over the contents of the others, which leave the
// level: of three, the first receives the stuff of the second and then of the third. A single
// premium box is left as it is.
void Level::MergePremiumBoxes() {
    const auto settings = Settings();
    if (settings->DisablePremiumBoxes() || !settings->MergePremiumBoxes()) {
        return;
    }
    Box* first = nullptr;
    for (Box* box : Below<Box>(*this, false)) {
        if (!box->PremiumBox) {
            continue;
        }
        if (first == nullptr) {
            first = box;
            continue;
        }
        box->ExcludeFromLevel();
        first->StealStuff(*box);
    }
}

// Start and the save ------------------------------------------------------------------------------------------

void Level::HandleStarted() {
    // Stages prepare themselves before any record is applied. `LoadLevelFromSave` then sets
    // `_saveData`, which the room and stage steps after it dereference, and the room is shown
    // before the first stage runs.
    for (const engine::Ref<AbstractStage>& stage : _stages) {
        stage->InitStageBeforeLoadFromSave();
    }
    LoadLevelFromSave();
    ShowSavedRoom();
    RunNextStageOrComplete();
    ShowLevelStartAds();
}

LevelObjectsIndex Level::CreateLevelObjectsSearchIndex() {
    LevelObjectsIndex index;
    for (ILevelObjectID* object : Below<ILevelObjectID>(*this, true)) {
        // `ID` is only meaningful after this call, so the id is computed before it is read as the
        // key.
        object->InitID();
        const std::string& id = object->ID();
        const auto found = index.find(id);
        // Two components on the same scene object share a transform and may share an id, so only
        // different transforms count as a clash. Either way the later object replaces the earlier
        // one in the index.
        if (found != index.end() && &found->second->GetTransform() != &object->GetTransform()) {
            engine::Log::Error("Duplicate unique id '{}'", id);
        }
        index[id] = object;
    }
    return index;
}

void Level::LoadLevelFromSave() {
    const LevelObjectsIndex index = CreateLevelObjectsSearchIndex();
    const std::vector<ISaveable*> saveables = Below<ISaveable>(*this, true);
    // Stays set while both the objects and the stages take over their saved state, and is cleared
    // at the very end.
    Stuff::LoadingFromSaveIsInProgress = true;
    _saveData = &GameSaveData::Instance()->CurrentLevel();
    // Checked as a whole before any object is touched: one bad record resets the level instead of
    // leaving it half restored.
    if (!SaveDataIsValid(saveables, index)) {
        ResetSaveData();
    }
    // Has to be noted now, because normal play also moves the index to the stage count. With three
    // stages, a saved index of 3 means finished and 2 means the last stage is still being played.
    _resumedFinished = _saveData->ActiveStageIndex >= static_cast<int>(_stages.size());
    for (ISaveable* saveable : saveables) {
        // Loaded before the subscriptions below, so what the object raises while loading is not
        // written back to the record by these handlers.
        saveable->LoadFromSaveData(*_saveData, index);
        saveable->ShouldSave.Subscribe(*this, [this](ISaveable& raised) {
            if (_saveData != nullptr) {
                raised.SaveToSaveData(*_saveData);
            }
        });
        saveable->ShouldRemoveFromSave.Subscribe(*this, [this](ISaveable& raised) {
            if (_saveData != nullptr) {
                raised.RemoveFromSaveData(*_saveData);
            }
        });
    }
    // Tells the stages up to and including the active one. With three stages, index 1 tells stage
    // 0 with false and stage 1 with true; index 3 is capped to 2, so all three are told with
    // false.
    const int lastTold = std::min(_saveData->ActiveStageIndex, static_cast<int>(_stages.size()) - 1);
    for (int i = 0; i <= lastTold; ++i) {
        _stages[static_cast<std::size_t>(i)]->WasLoadedFromSave(*_saveData, i == _saveData->ActiveStageIndex);
    }
    Stuff::LoadingFromSaveIsInProgress = false;
}

bool Level::SaveDataIsValid(const std::vector<ISaveable*>& saveables, const LevelObjectsIndex& index) const {
    const LevelData& data = *_saveData;
    // An empty name is refused even when the level's own scene name is empty too.
    if (!data.LevelSceneName || data.LevelSceneName->empty() || *data.LevelSceneName != LevelSceneName()) {
        return false;
    }
    // An index equal to the stage count is a finished level whose reward has not been paid: it resumes to the
    // result screen.
    const int stageCount = static_cast<int>(_stages.size());
    if (data.ActiveStageIndex < 0 || data.ActiveStageIndex > stageCount || data.LevelStages.size() != _stages.size()) {
        return false;
    }
    for (std::size_t i = 0; i < _stages.size(); ++i) {
        if (data.LevelStages[i] != _stages[i]->StageName()) {
            return false;
        }
    }
    // Same count and every current name present; the order of the names does not matter.
    if (data.SkipStages.size() != _skipStagesNames.size()) {
        return false;
    }
    for (const std::string& name : _skipStagesNames) {
        if (!Contains(data.SkipStages, name)) {
            return false;
        }
    }
    // A clear record skips the check of each object.
    if (data.IsClear()) {
        return true;
    }
    return std::all_of(saveables.begin(), saveables.end(),
                       [&](ISaveable* saveable) { return saveable->SaveDataIsValid(data, index); });
}

// Fills in just what `SaveDataIsValid` compares, so the new record passes those checks on the next
// load as long as the stages and skip names stay the same.
void Level::ResetSaveData() {
    _saveData->Clear();
    _saveData->LevelSceneName = LevelSceneName();
    _saveData->ActiveStageIndex = 0;
    _saveData->LevelStages.clear();
    for (const engine::Ref<AbstractStage>& stage : _stages) {
        _saveData->LevelStages.emplace_back(stage->StageName());
    }
    _saveData->SkipStages = _skipStagesNames;
}

void Level::ShowSavedRoom() {
    if (_rooms.empty()) {
        return;
    }
    // The first room is the fallback when no room is saved or the saved id matches none of the
    // active rooms.
    Room* chosen = _rooms.front().Get();
    if (_saveData->ActiveRoomID && !_saveData->ActiveRoomID->empty()) {
        for (const engine::Ref<Room>& room : _rooms) {
            if (room->RoomID() == *_saveData->ActiveRoomID) {
                chosen = room.Get();
                break;
            }
        }
    }
    ShowRoom(*chosen);
}

void Level::ShowLevelStartAds() {
    if (quillora::ads::IAdsService* ads = LevelServices::Ads()) {
        ads->ShowInterstitial(LevelStartInterstitial, {});
        ads->ShowBanner();
    }
}

// The stage machine -------------------------------------------------------------------------------------------

void Level::RunNextStageOrComplete() {
    const int count = static_cast<int>(_stages.size());
    while (true) {
        const int index = _saveData->ActiveStageIndex;
        if (index >= count) {
            _currentStage = nullptr;
            StartLevelCompletion();
            return;
        }
        AbstractStage& stage = *_stages[static_cast<std::size_t>(index)];
        if (!stage.SkippedStage()) {
            RunStage(stage);
            return;
        }
        // The stage is told that it is passed over, since `RunStage` will not be called on it, and
        // the step is recorded like a completed one.
        stage.SkipStage();
        _saveData->ActiveStageIndex += 1;
    }
}

void Level::RunStage(AbstractStage& stage) {
    _currentStage = &stage;
    // Hides the content of all stages, this one included, so that only the content of the running
    // stage is visible after `ShowStageContent`.
    for (const engine::Ref<AbstractStage>& each : _stages) {
        each->HideStageContent();
    }
    if (GameHudManager* hud = GameHudManager::Instance()) {
        hud->HideCompleteButton();
        hud->HideNextButton();
    }
    stage.ShowStageContent();
    // A stage may find itself done while it starts (a resumed level): its report waits until its run has ended,
    // so that the next stage does not start inside this one's run.
    _runningStage = &stage;
    stage.RunStage();
    // Cleared before the deferred report is handled; otherwise `CompleteStage` would postpone it
    // again and the level would stay on this stage.
    _runningStage = nullptr;
    // Reported before a deferred completion, while the index still points at this stage; the
    // number counts from 1, so index 0 is sent as 1.
    AnalyticsHelper::TrackLevelStageStarted(stage.StageName(), _saveData->ActiveStageIndex + 1);
    if (_completedWhileRunning.Get() == &stage) {
        // Emptied before the call, because `CompleteStage` may run the next stage inside it, and
        // that stage uses the same field.
        _completedWhileRunning = nullptr;
        CompleteStage(stage);
    }
}

void Level::CompleteStage(AbstractStage& stage) {
    // Reports are dropped before the record is loaded and once the completion has begun.
    if (_completing || _saveData == nullptr) {
        return;
    }
    if (_runningStage.Get() == &stage) {
        _completedWhileRunning = &stage;
        return;
    }
    AnalyticsHelper::TrackLevelStageCompleted();
    stage.CleanUpAfterComplete();
    // The index advances whichever stage was passed, so a stage must report once and only while it
    // is the current one. Its clean-up comes first, before the next stage shows its content.
    _saveData->ActiveStageIndex += 1;
    RunNextStageOrComplete();
}

// Completion --------------------------------------------------------------------------------------------------

engine::Routine Level::CompletionRoutine() {
    // Lets the current frame end first, so that the photo is taken after input and room buttons
    // were switched off.
    co_await engine::Routines::EndOfFrame();
    FinishLevelCompletion();
}

void Level::StartLevelCompletion() {
    if (_completing) {
        return;
    }
    // Never reset: from here on `CompleteStage` does nothing, and a second start of the completion
    // returns above.
    _completing = true;
    DisableUserInput();
    HideHUD();
    engine::Routines::Start(*this, CompletionRoutine());
}

void Level::FinishLevelCompletion() {
    // Stays null for a level resumed as finished, without a camera or when no photo could be made;
    // the game manager is called all the same.
    std::shared_ptr<engine::Sprite> photo;
    // A level resumed already finished keeps the photo taken when it was finished.
    if (RoomCamera* camera = GetRoomCamera(); camera != nullptr && !_resumedFinished) {
        if (const auto texture = camera->MakeRoomPhoto()) {
            photo = PhotoSprite(*texture, LevelSceneName());
        }
    }
    // Brought back only after the photo has been taken.
    ShowHUD();
    if (GameManager* manager = GameManager::Instance()) {
        manager->CompleteLevel(true, std::move(photo));
    }
}

// Rooms and input ---------------------------------------------------------------------------------------------

void Level::ShowRoom(Room& room) {
    RoomCamera* camera = GetRoomCamera();
    // Must happen while `_activeRoom` is still the room being left. On the first call there is
    // none, so nothing is saved.
    if (Room* active = _activeRoom.Get(); active != nullptr && camera != nullptr) {
        camera->SaveRoomCameraProperties(*active);
    }
    _activeRoom = &room;
    // Kept in the record so that `ShowSavedRoom` returns to this room on the next load.
    if (_saveData != nullptr) {
        _saveData->ActiveRoomID = room.RoomID();
    }
    if (RoomButtonsPanel* panel = _roomButtonsPanel.Get()) {
        panel->RearangeRoomButtons(&room);
    }
    for (const engine::Ref<Room>& each : _rooms) {
        if (each) {
            each->GetSceneObject().SetActive(each.Get() == &room);
        }
    }
    if (camera != nullptr) {
        camera->SetCameraToRoom(room, true);
    }
    // Raised after the active room, the objects and the camera have been switched, so listeners
    // see the new state.
    ActiveRoomChanged.Raise(room);
    AnalyticsHelper::TrackRoomChange(LevelIdForAnalytics(), room.GetSceneObject().Name());
}

void Level::OnRoomButtonClicked(RoomButton& button) {
    Room* linked = button.LinkedRoom();
    // `ShowRoom` does not check for the room already shown and would raise the event and report
    // the change again. Extra buttons have no linked room and do nothing.
    if (linked != nullptr && linked != _activeRoom.Get()) {
        ShowRoom(*linked);
    }
}

void Level::MakeStuffVisibleOnCamera(Stuff& hintStuff) {
    if (RoomCamera* camera = GetRoomCamera()) {
        camera->LookAt(hintStuff);
    }
}

// Only reported: moving the item into the button's room is not part of the game's drag.
void Level::OnStuffDroppedOnRoomButton(RoomButton& button, Stuff& stuff) {
    const Room* linked = button.LinkedRoom();
    AnalyticsHelper::TrackStuffMovedToAnotherRoom(LevelIdForAnalytics(),
                                                  linked != nullptr ? linked->GetSceneObject().Name() : std::string(),
                                                  stuff.AnalyticsId());
}

RoomButton* Level::FindRoomButton(const Room& room) const {
    for (const engine::Ref<RoomButton>& button : _roomButtons) {
        // The button may have been destroyed since creation, hence the test of the reference
        // first.
        if (button && button->LinkedRoom() == &room) {
            return button.Get();
        }
    }
    return nullptr;
}

// Calls are not counted: one enable undoes any number of disables. Without an input component both
// do nothing.
void Level::EnableUserInput() {
    if (UserInputController* input = _userInput.Get()) {
        input->SetEnabled(true);
    }
}

void Level::DisableUserInput() {
    if (UserInputController* input = _userInput.Get()) {
        input->SetEnabled(false);
    }
}

// Covers the room buttons only; the complete and next buttons belong to `GameHudManager` and are
// hidden in `RunStage`.
void Level::HideHUD() {
    if (RoomButtonsPanel* panel = _roomButtonsPanel.Get()) {
        panel->GetSceneObject().SetActive(false);
    }
}

void Level::ShowHUD() {
    if (RoomButtonsPanel* panel = _roomButtonsPanel.Get()) {
        panel->GetSceneObject().SetActive(true);
    }
}

void Level::DisableStuffDrag() {
    if (UserInputController* input = _userInput.Get()) {
        input->DisableStuffDrag();
    }
}

void Level::EnableStuffDrag() {
    if (UserInputController* input = _userInput.Get()) {
        input->EnableStuffDrag();
    }
}

void Level::HandleUpdate() {
    if (_saveData != nullptr) {
        // Added straight to the record, so a resumed level carries on from its earlier time.
        // Nothing is counted before the record is loaded.
        _saveData->PlayTime += engine::Time::DeltaTime();
    }
}

void Level::HandleDisabled() {
    // Another level may have registered itself before this one is disabled; its entry must then
    // stay.
    if (CurrentLevel().Get() == this) {
        CurrentLevel() = nullptr;
    }
}

} // namespace stowly
