/*
 * Decides while the host is being built whether an extra scene is wanted, and if so queues
 * `LoadSceneAsync` as an initialise action. The decision rests on a scene count taken once per
 * process and shared by all later calls.
 */
#include "framework/hosting/SceneLoadActions.h"

#include "engine/async/Tasks.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "framework/hosting/AppHostActionAsyncOf.h"

namespace vantor::application_host {
namespace {

// The scenes that the game loaded, leaving out the one that lives for the whole run.
std::size_t LoadedSceneCount() {
    std::size_t count = 0;
    for (engine::Scene* scene : engine::Scenes::All()) {
        count += scene != &engine::Scenes::Persistent() ? 1 : 0;
    }
    return count;
}

} // namespace

std::optional<bool>& SceneLoadActions::StartedWithOneScene() {
    static std::optional<bool> startedWithOneScene;
    return startedWithOneScene;
}

IAppHostBuilder& SceneLoadActions::LoadScene(IAppHostBuilder& builder, std::string sceneName, bool force) {
    std::optional<bool>& startedWithOneScene = StartedWithOneScene();
    // Recorded even when `force` is set. If one scene was loaded at the first call, later calls
    // still see true, however many are loaded by then.
    if (!startedWithOneScene) {
        startedWithOneScene = LoadedSceneCount() == 1;
    }
    if (force || *startedWithOneScene) {
        builder.AddAppInitializeAction(
            std::make_shared<AppHostActionAsyncOf<std::string>>(&LoadSceneAsync, std::move(sceneName)));
    }
    return builder;
}

engine::Task<void> SceneLoadActions::LoadSceneAsync(std::shared_ptr<IAppHost>, std::string sceneName,
                                                    engine::CancellationToken cancellationToken) {
    // Checked when the action runs, not when it was queued, so scenes loaded in between are
    // noticed.
    if (engine::Scenes::Find(sceneName) != nullptr) {
        engine::Log::Warning("Scene '{}' is already loaded.", sceneName);
        co_return;
    }
    const engine::Ref<engine::Scene> scene(&engine::Scenes::LoadAdditive(sceneName));
    // The loop also ends when the reference turns empty, and the task then finishes without an
    // error.
    while (scene && !scene->IsLoaded()) {
        cancellationToken.ThrowIfCancellationRequested();
        co_await engine::Tasks::Yield();
    }
}

} // namespace vantor::application_host
