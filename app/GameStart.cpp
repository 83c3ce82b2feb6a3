#include "app/GameStart.h"

#include "engine/async/Task.h"
#include "engine/async/Tasks.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scene.h"
#include "game/manager/GameManager.h"
#include "ui/pelora/PeloraApp.h"

namespace nookwise {
namespace {

engine::Task<void> ActivateStartSceneOnceAwake() {
    co_await engine::Tasks::Yield();
    if (engine::Scene* start = engine::Scenes::Find(StartSceneName)) {
        engine::Scenes::SetActive(*start);
    }
}

} // namespace

void StartGame(const engine::DataFolder& dataFolder, GameHostStarter startHost, GameStartChoices choices) {
    // The synthesiser's work runs behind the splash, so that no level's load waits for its tunes.
    engine::SoundLibrary::Shared().RenderAhead();
    quillora::pelora_tools::PeloraApp::Init(dataFolder.Path());
    stowly::GameManager::SetPhotoFolder(&dataFolder);
    stowly::Bootstrap::SetHostStarter(std::move(startHost));
    stowly::Bootstrap::SetStartLevel(std::move(choices.level));
    stowly::GameManager::SetRandomSeed(choices.seed);
    engine::Scenes::LoadAdditive(StartSceneName);
    ActivateStartSceneOnceAwake();
}

} // namespace nookwise
