#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "game/level/ILevelObjectID.h"

namespace stowly {

class AbstractStage;
class ISaveable;
class LevelData;
class Room;
class RoomButton;
class RoomButtonsPanel;
class RoomCamera;
class Stuff;
class UserInputController;

/// The root component of every level scene: it builds the level's stage list, restores the saved state of every
/// saveable object, shows the saved room, runs the stages one after another and, after the last, photographs the
/// room and hands the level to the game manager. It owns the rooms and the room buttons and counts the play time.
///
/// The level is set up in two steps: `HandleCreated` (stages, rooms, exclusions, skip marks) and `HandleStarted`
/// (records applied, stages run), so that the loader can run its own set-up between the two. Main thread only.
class Level final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Level>& type);

    /// The running level: set when its component is created, cleared when it is disabled. Null between levels.
    static Level* Current();

    /// The stage being played; null before the first stage runs and after the last one.
    AbstractStage* CurrentStage() const { return _currentStage.Get(); }
    /// Every stage in run order, skipped ones included.
    const std::vector<engine::Ref<AbstractStage>>& Stages() const { return _stages; }
    /// The active rooms under the level in hierarchy order, found at creation.
    const std::vector<engine::Ref<Room>>& Rooms() const { return _rooms; }
    /// The room on screen; null before the level starts.
    Room* ActiveRoom() const { return _activeRoom.Get(); }
    /// The gameplay touch input on the level's own object; may be null in a scene without one.
    UserInputController* UserInput() const { return _userInput.Get(); }
    /// The forward direction of the room camera's real camera, taken at creation; zero before, or without one.
    const engine::Vector3& CameraDirection() const { return _cameraDirection; }
    /// The name of the scene that holds the level, which is the level id.
    std::string LevelSceneName() const;
    /// Whether the user-input component is enabled.
    bool IsUserInputEnable() const;
    /// The room camera among the level's descendants (inactive ones too), looked up again once the cached one is
    /// destroyed; null when the level has none.
    RoomCamera* GetRoomCamera();

    /// A stage reports that it is done: it is cleaned up and the next stage that is not skipped runs, or the level
    /// completes after the last. Callers pass themselves while they are the current stage.
    void CompleteStage(AbstractStage& stage);
    /// Makes `room` the active room: the framing of the room left is kept, only `room` stays active, the camera
    /// frames it and `ActiveRoomChanged` is raised.
    void ShowRoom(Room& room);
    /// Moves the room camera so that the item is on screen.
    void MakeStuffVisibleOnCamera(Stuff& hintStuff);
    /// The first room button linked to `room`; null when none is.
    RoomButton* FindRoomButton(const Room& room) const;

    void EnableUserInput();
    void DisableUserInput();
    /// Deactivates or activates the room-buttons panel's object, when there is a panel.
    void HideHUD();
    void ShowHUD();
    /// Forward to the user input: no item can be picked up while disabled (furniture boxes, furniture pins).
    void DisableStuffDrag();
    void EnableStuffDrag();

    /// The level's record, the very object inside the save record; null before the level starts.
    LevelData* SaveData() const { return _saveData; }
    /// Whether the completion routine has begun; the level then takes no more stage reports.
    bool IsCompleting() const { return _completing; }

    /// Raised after every room switch with the new room.
    engine::Event<Room&> ActiveRoomChanged;

protected:
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleUpdate() override;
    void HandleDisabled() override;

private:
    void InitStages();
    void AddStage(AbstractStage& stage);
    void FindRoomsAndButtons();
    void ExcludeConfiguredStuffAndBoxes();
    void MarkSkippedStages();
    void MergePremiumBoxes();
    LevelObjectsIndex CreateLevelObjectsSearchIndex();
    void LoadLevelFromSave();
    bool SaveDataIsValid(const std::vector<ISaveable*>& saveables, const LevelObjectsIndex& index) const;
    void ResetSaveData();
    void ShowSavedRoom();
    void RunNextStageOrComplete();
    void RunStage(AbstractStage& stage);
    void StartLevelCompletion();
    engine::Routine CompletionRoutine();
    void FinishLevelCompletion();
    void OnRoomButtonClicked(RoomButton& button);
    void OnStuffDroppedOnRoomButton(RoomButton& button, Stuff& stuff);
    void ShowLevelStartAds();

    std::vector<engine::Ref<AbstractStage>> _stages;
    engine::Ref<AbstractStage> _currentStage;
    engine::Ref<AbstractStage> _runningStage;          // inside its RunStage call
    engine::Ref<AbstractStage> _completedWhileRunning; // reported done from inside that call
    LevelData* _saveData = nullptr;
    std::vector<engine::Ref<Room>> _rooms;
    engine::Ref<Room> _activeRoom;
    std::vector<engine::Ref<RoomButton>> _roomButtons;
    engine::Ref<RoomButtonsPanel> _roomButtonsPanel;
    engine::Ref<UserInputController> _userInput;
    engine::Ref<RoomCamera> _roomCameraInternal;
    engine::Vector3 _cameraDirection;
    std::vector<std::string> _skipStagesNames;
    bool _completing = false;
    bool _resumedFinished = false; // the record was already past the last stage when the level started
};

} // namespace stowly
