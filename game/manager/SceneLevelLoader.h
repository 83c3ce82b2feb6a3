#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

namespace stowly {

class GameSession;

/// Loads the one level scene of the game additively beside the start scene, and unloads it again. A level's scene
/// is named after its id. One operation runs at a time: a second one while the first is under way fails at once and
/// leaves the first alone. A load or unload that fails or is cancelled leaves the loader `Ready` and no half-loaded
/// scene behind. Owned by the game manager. Main thread only.
class SceneLevelLoader final {
public:
    enum class State { Ready = 0, Loading = 1, Unloading = 2 };

    /// Makes `sceneName` the loaded level scene: returns at once when it is already loaded, else unloads the held
    /// scene first, then loads the new one and ends once its objects ran their creation hooks. A name that is not one
    /// plain file-name component (empty, ".", "..", or holding a path separator or a control character) fails with
    /// `engine::ArgumentOutOfRangeError` before anything is touched; a busy loader fails with
    /// `engine::InvalidOperationError` "Failed load scene '<name>' because another async operation not completed."; a
    /// missing or broken scene file fails with what the scene source throws; a cancelled token fails with
    /// `engine::OperationCanceledError`.
    engine::Task<void> LoadAsync(std::string sceneName, engine::CancellationToken token);
    /// Unloads the held scene when it is loaded and ends once its objects are gone; ends at once otherwise. A busy
    /// loader fails with `engine::InvalidOperationError` "Failed unload scene because another async operation not
    /// completed.".
    engine::Task<void> UnloadAsync(engine::CancellationToken token);

    /// The asynchronous forms with the application's global token, not awaited; `callback` runs on the main thread
    /// once they ended (also after a failure, which is logged).
    void Load(std::string sceneName, std::function<void()> callback = {});
    void Unload(std::function<void()> callback = {});

    /// Adopts an already loaded scene as the held scene and sets the state to `Ready`.
    void SetLoadedScene(engine::Scene& scene);

    /// Whether one plain file-name component: what a level id must be before it names a scene or a file.
    static bool IsPlainFileName(std::string_view name);

    /// The held scene is loaded.
    bool IsLoaded() const;
    /// The held scene, null when it is gone.
    engine::Scene* LoadedScene() const;
    /// The first `GameSession` panel found on the roots of the loaded scene, or null.
    GameSession* CurrentSession() const { return _session.Get(); }
    State GetState() const { return _state; }

    /// Make the loaded scene the active scene.
    bool AutoSetActiveScene = false;
    /// Kept for the editor's switch; scenes here always load in one go, completing at the next frame.
    bool EnableSceneAsyncLoading = false;

private:
    engine::Task<void> LoadSceneAsync(std::string sceneName, engine::CancellationToken token);
    void AdoptSession(const engine::Scene& scene);

    engine::Ref<engine::Scene> _scene;
    engine::Ref<GameSession> _session;
    State _state = State::Ready;
};

} // namespace stowly
