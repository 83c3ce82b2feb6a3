/*
 * Wraps the level's calls on a stage around the slots that a concrete stage fills, and keeps what
 * those slots draw on. Waking has to come first: it stores the level, completes contentNodes and
 * collects the tutorials that later calls read. Nodes and tutorials are held as Refs and tested
 * before use, so an object destroyed in the meantime is passed over.
 */
#include "game/level/stages/AbstractStage.h"

#include "engine/render/Camera.h"
#include "game/cameras/RoomCamera.h"
#include "game/level/Level.h"
#include "game/level/boxes/Box.h"
#include "game/manager/GameManager.h"
#include "game/tutorials/framework/AbstractTutorial.h"
#include "game/tutorials/framework/TutorialController.h"

namespace stowly {

void AbstractStage::Describe(engine::TypeBuilder<AbstractStage>& type) {
    type.Field("contentNodes", &AbstractStage::contentNodes);
}

void AbstractStage::ForDebugConsole_TryToAutoComplete([[maybe_unused]] int variantIdx,
                                                      [[maybe_unused]] bool almostComplete) {}

void AbstractStage::AwakeStage(Level& level) {
    _level = &level;
    engine::SceneObject& own = GetSceneObject();
    // The stage's own transform has to join the list before the search below, or tutorials that
    // lie only under the stage's object would be missed. Waking twice would add it twice and list
    // its content twice.
    contentNodes.push_back(
        engine::Ref<engine::Transform>::FromParts(&own.GetTransform(), engine::LifetimeId(own.GetLifetime())));
    // The search covers active objects only, and the list is filled nowhere else, so a tutorial
    // that is inactive during waking stays out of it.
    const std::vector<AbstractTutorial*> tutorials = FindStageContent<AbstractTutorial>(false);
    _tutorials.assign(tutorials.begin(), tutorials.end());
    OnAwakeStage();
}

void AbstractStage::InitStageBeforeLoadFromSave() {
    OnInitStageBeforeLoadFromSave();
}

void AbstractStage::WasLoadedFromSave(LevelData& levelData, bool isCurrentStage) {
    OnWasLoadedFromSave(levelData, isCurrentStage);
}

void AbstractStage::RunStage() {
    OnRunStage();
}

void AbstractStage::CleanUpAfterComplete() {
    OnCleanUpAfterComplete();
}

bool AbstractStage::IsLevelNode(const engine::Transform& node) const {
    return node.GetSceneObject().GetComponent<Level>() != nullptr;
}

void AbstractStage::HideStageContent() {
    for (const engine::Ref<engine::Transform>& node : contentNodes) {
        const engine::Transform* transform = node.Get();
        if (transform != nullptr && !IsLevelNode(*transform)) {
            transform->GetSceneObject().SetActive(false);
        }
    }
}

// The level's node needs no exception here, since activating it cannot take the level out of play.
void AbstractStage::ShowStageContent() {
    for (const engine::Ref<engine::Transform>& node : contentNodes) {
        if (const engine::Transform* transform = node.Get()) {
            transform->GetSceneObject().SetActive(true);
        }
    }
}

void AbstractStage::TutorialsShouldBeShown() {
    GameManager* manager = GameManager::Instance();
    TutorialController* controller = manager != nullptr ? manager->GetTutorialController() : nullptr;
    Level* level = GetLevel();
    RoomCamera* roomCamera = level != nullptr ? level->GetRoomCamera() : nullptr;
    // A missing manager, controller, level or camera skips only the camera handover; the tutorials
    // are still asked below.
    if (controller != nullptr && roomCamera != nullptr) {
        controller->SetGameCamera(roomCamera->RealCamera());
    }
    for (const engine::Ref<AbstractTutorial>& tutorial : _tutorials) {
        if (tutorial) {
            tutorial->ShouldBeShown();
        }
    }
}

// Stops at the first opened box. The entries are dereferenced unchecked, so the list must hold no
// null.
bool AbstractStage::AllBoxesAreClosed(const std::vector<Box*>& boxes) {
    for (const Box* box : boxes) {
        if (box->IsOpened()) {
            return false;
        }
    }
    return true;
}

} // namespace stowly
