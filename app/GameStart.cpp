#include "app/GameStart.h"

#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/manager/GameManager.h"
#include "game/maps/home/HomeMap.h"
#include "ui/pelora/PeloraApp.h"

namespace nookwise {
namespace {

engine::Task<void> ActivateStartSceneOnceAwake() {
    co_await engine::Tasks::Yield();
    if (engine::Scene* start = engine::Scenes::Find(StartSceneName)) {
        engine::Scenes::SetActive(*start);
    }
}

// Places and stacking items on the home map look along its camera when no main camera is there.
std::optional<engine::Vector3> HomeMapCameraForward(const engine::SceneObject& object) {
    const auto* map = object.GetComponentInParent<stowly::home::HomeMap>(true);
    const engine::Camera* camera = map != nullptr ? map->Camera() : nullptr;
    if (camera == nullptr) {
        return std::nullopt;
    }
    return camera->GetTransform().Forward();
}

} // namespace

void StartGame(const engine::DataFolder& dataFolder, GameHostStarter startHost, GameStartChoices choices) {
    // The synthesiser's work runs behind the splash, so that no level's load waits for its tunes.
    engine::SoundLibrary::Shared().RenderAhead();
    quillora::pelora_tools::PeloraApp::Init(dataFolder.Path());
    stowly::GameManager::SetPhotoFolder(&dataFolder);
    stowly::AbstractTargetPlace::SetCameraForwardSource(&HomeMapCameraForward);
    stowly::Bootstrap::SetHostStarter(std::move(startHost));
    stowly::Bootstrap::SetStartLevel(std::move(choices.level));
    stowly::GameManager::SetRandomSeed(choices.seed);
    engine::Scenes::LoadAdditive(StartSceneName);
    ActivateStartSceneOnceAwake();
}

} // namespace nookwise
