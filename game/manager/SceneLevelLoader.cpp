/*
 * Swaps the held level scene for another, with `_state` as the guard against overlapping
 * operations. `LoadAsync` checks state and name, has `UnloadAsync` remove a different held scene,
 * then lets `LoadSceneAsync` wait for the scene system's loaded event. Only a finished load is
 * stored in `_scene` and searched for a session panel. Both operations put `_state` back to
 * `Ready` on failure too, since otherwise every later call would be refused.
 */
#include "game/manager/SceneLevelLoader.h"

#include <fmt/format.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/async/Tasks.h"
#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/hosting/EngineCancellationTokenSource.h"
#include "framework/threading/TaskExtensions.h"
#include "game/manager/GameSession.h"

namespace stowly {
namespace {

constexpr char FirstPrintable = ' ';
constexpr char Delete = '\x7f';

bool IsRejectedCharacter(char c) {
    // Both slashes are refused on every platform, so "a/b" and "a\b" fail alike, while "level 1"
    // passes because the space is the first printable character.
    return c == '/' || c == '\\' || c == ':' || c < FirstPrintable || c == Delete;
}

// Runs `operation` and then `callback`, logging a failure.
engine::Task<void> ThenCall(engine::Task<void> operation, std::function<void()> callback) {
    // Operation and callback are taken by value, so the coroutine owns them after `Load` or
    // `Unload` has returned to its caller.
    co_await vantor::threading::ApplyExceptionLogger(std::move(operation));
    if (callback) {
        callback();
    }
}

} // namespace

bool SceneLevelLoader::IsPlainFileName(std::string_view name) {
    // "." and ".." hold no rejected character, so the loop below would let them through; they need
    // this test of their own.
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        if (IsRejectedCharacter(c)) {
            return false;
        }
    }
    return true;
}

engine::Task<void> SceneLevelLoader::LoadAsync(std::string sceneName, engine::CancellationToken token) {
    if (_state != State::Ready) {
        throw engine::InvalidOperationError("Failed load scene '" + sceneName +
                                            "' because another async operation not completed.");
    }
    if (!IsPlainFileName(sceneName)) {
        throw engine::ArgumentOutOfRangeError(fmt::format("The level id '{}' is not a plain file name.", sceneName));
    }
    if (const engine::Scene* held = _scene.Get(); held != nullptr && held->IsLoaded()) {
        if (held->Name() == sceneName) {
            co_return;
        }
        // Must run while the state is still `Ready`, because `UnloadAsync` refuses any other;
        // `Loading` is therefore set only afterwards. If this throws, the new scene is never
        // started.
        co_await UnloadAsync(token);
    }
    _state = State::Loading;
    try {
        co_await LoadSceneAsync(std::move(sceneName), token);
    } catch (...) {
        _state = State::Ready;
        throw;
    }
    _state = State::Ready;
}

engine::Task<void> SceneLevelLoader::LoadSceneAsync(std::string sceneName, engine::CancellationToken token) {
    // Tested before the scene is requested, so a token that is already cancelled leaves nothing to
    // clean up.
    token.ThrowIfCancellationRequested();
    engine::Scene& scene = engine::Scenes::LoadAdditive(sceneName);
    const engine::Ref<engine::Scene> pending(scene);
    const int handle = scene.Handle();
    engine::TaskCompletionSource<void> loaded;
    // Bound to this load's own copy: another scene of the same name (or any other) loading meanwhile is ignored.
    const engine::SubscriptionToken subscription = engine::Scenes::SceneLoaded().SubscribeFor(
        engine::ApplicationLifetime(), [loaded, handle](engine::Scene& done) mutable {
            if (done.Handle() == handle) {
                loaded.TrySetResult();
            }
        });
    engine::CancellationRegistration cancellation = token.Register([loaded]() mutable { loaded.TrySetCanceled(); });
    std::exception_ptr failure;
    try {
        // Ends through whichever comes first, the loaded event or the cancellation; the `TrySet`
        // calls let the later one pass without effect.
        co_await loaded.GetTask();
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached on success and failure alike, as the exception is held in `failure` until both
    // registrations are removed.
    engine::Scenes::SceneLoaded().Unsubscribe(subscription);
    cancellation.Dispose();
    if (failure) {
        // A cancelled wait does not stop the load itself, so the requested scene is unloaded here
        // if it still exists, before the error goes on to `LoadAsync`.
        if (engine::Scene* left = pending.Get()) {
            engine::Scenes::Unload(*left);
        }
        std::rethrow_exception(failure);
    }
    engine::Scene& done = *pending;
    // Stored only now, so a failed load never becomes the held scene.
    _scene = pending;
    if (AutoSetActiveScene) {
        engine::Scenes::SetActive(done);
    }
    AdoptSession(done);
}

void SceneLevelLoader::AdoptSession(const engine::Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (GameSession* session = scene.Root(i).GetComponent<GameSession>()) {
            _session = engine::Ref<GameSession>(session);
            return;
        }
    }
}

engine::Task<void> SceneLevelLoader::UnloadAsync(engine::CancellationToken token) {
    if (_state != State::Ready) {
        throw engine::InvalidOperationError("Failed unload scene because another async operation not completed.");
    }
    engine::Scene* held = _scene.Get();
    if (held == nullptr || !held->IsLoaded()) {
        co_return;
    }
    // Dropped before the unload starts, so `CurrentSession` does not hand out a panel that is
    // about to go.
    _session = {};
    _state = State::Unloading;
    engine::Scenes::Unload(*held);
    try {
        // The reference turns empty once the scene is gone, which ends the wait. Cancelling ends
        // only the waiting; the unload already requested is not taken back.
        while (_scene) {
            co_await engine::Tasks::Yield();
            token.ThrowIfCancellationRequested();
        }
    } catch (...) {
        _state = State::Ready;
        throw;
    }
    _state = State::Ready;
}

void SceneLevelLoader::Load(std::string sceneName, std::function<void()> callback) {
    ThenCall(LoadAsync(std::move(sceneName), vantor::EngineCancellationTokenSource::GlobalToken()),
             std::move(callback));
}

void SceneLevelLoader::Unload(std::function<void()> callback) {
    ThenCall(UnloadAsync(vantor::EngineCancellationTokenSource::GlobalToken()), std::move(callback));
}

void SceneLevelLoader::SetLoadedScene(engine::Scene& scene) {
    _scene = engine::Ref<engine::Scene>(scene);
    _state = State::Ready;
}

bool SceneLevelLoader::IsLoaded() const {
    const engine::Scene* held = _scene.Get();
    return held != nullptr && held->IsLoaded();
}

engine::Scene* SceneLevelLoader::LoadedScene() const {
    return _scene.Get();
}

} // namespace stowly
