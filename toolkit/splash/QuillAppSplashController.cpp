/*
 * Drives one splash view through a show and a later hide. The public calls hand a shared pointer
 * to the controller into static coroutines, and the two phases meet only through `_timestamp` and
 * `_splash`: the show writes both, the hide reads both. The show therefore has to come first, as
 * otherwise the elapsed time counts from zero and there is no view to fade.
 */
#include "toolkit/splash/QuillAppSplashController.h"

#include <algorithm>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/async/Tasks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/singletons/SceneSearch.h"
#include "toolkit/splash/QuillAppSplash.h"

namespace quillora {
namespace {

constexpr double MillisecondsPerSecond = 1000.0;

bool InLoadedScene(const engine::SceneObject& object) {
    const engine::Scene* scene = object.GetScene();
    if (scene == nullptr) {
        return false;
    }
    // A template's object can have a scene pointer or none, so membership in the loaded list
    // decides.
    const auto loaded = engine::Scenes::All();
    return std::find(loaded.begin(), loaded.end(), scene) != loaded.end();
}

engine::Ref<QuillAppSplash> CloneTemplate(std::string_view path) {
    const auto splashTemplate = engine::Resources::LoadTemplate(path);
    if (splashTemplate == nullptr) {
        return {};
    }
    engine::SceneObject& copy = splashTemplate->Instantiate();
    QuillAppSplash* view = copy.GetComponentInChildren<QuillAppSplash>(true);
    if (view == nullptr) {
        // A copy without a view is of no use and would stay in the scene. The null result lets the
        // caller try its next source.
        engine::SceneObject::Destroy(copy);
    }
    return view;
}

} // namespace

QuillAppSplashController::QuillAppSplashController(std::shared_ptr<QuillAppSplashConfig> config)
    : _config(config != nullptr ? std::move(config) : std::make_shared<QuillAppSplashConfig>()) {}

engine::Task<void> QuillAppSplashController::ShowAsync(engine::CancellationToken cancellationToken) {
    // `shared_from_this` needs a controller owned by a `shared_ptr`. The pointer is a by-value
    // parameter, so the coroutine keeps the controller alive while it is suspended.
    return Show(shared_from_this(), cancellationToken);
}

engine::Task<void> QuillAppSplashController::HideAsync(engine::CancellationToken cancellationToken) {
    return Hide(shared_from_this(), cancellationToken);
}

engine::Ref<QuillAppSplash> QuillAppSplashController::FindSplash() const {
    if (QuillAppSplash* reference = _config->ReferenceToSplash.Get()) {
        if (InLoadedScene(reference->GetSceneObject())) {
            return reference;
        }
        engine::SceneObject& copy = engine::SceneObject::Instantiate(reference->GetSceneObject());
        return copy.GetComponent<QuillAppSplash>();
    }
    // A path that yields no view is no failure yet: the search goes on with the loaded scenes.
    if (!_config->PathToSplashResource.empty()) {
        if (auto fromPath = CloneTemplate(_config->PathToSplashResource)) {
            return fromPath;
        }
    }
    if (QuillAppSplash* placed = SceneSearch::FindFirstActive<QuillAppSplash>()) {
        return placed;
    }
    // The picture matters only here, once no reference, path or placed view was found.
    return CloneTemplate(_config->CanUseDefaultSplash() ? DefaultSplashResourcePath : TemporarySplashResourcePath);
}

engine::Task<void> QuillAppSplashController::Show(std::shared_ptr<QuillAppSplashController> self,
                                                  engine::CancellationToken token) {
    // Taken before the search, so the time spent loading and cloning a template counts towards the
    // minimum duration.
    self->_timestamp = engine::Time::RealtimeSinceStartup();
    self->_splash = self->FindSplash();
    if (QuillAppSplash* view = self->_splash.Get()) {
        view->GetSceneObject().SetActive(true);
        view->Show(*self->_config);
    } else {
        engine::Log::Error("Failed to create application splash");
    }
    for (int frame = 0; frame < FramesToAppear; ++frame) {
        co_await engine::Tasks::Yield();
        // Checked after each yield, so even a token cancelled beforehand lets the view show for a
        // frame.
        token.ThrowIfCancellationRequested();
    }
}

engine::Task<void> QuillAppSplashController::Hide(std::shared_ptr<QuillAppSplashController> self,
                                                  engine::CancellationToken token) {
    const double elapsed = engine::Time::RealtimeSinceStartup() - self->_timestamp;
    engine::Log::Info("Loading took {:.0f} ms of the splash's {:.0f} ms", elapsed * MillisecondsPerSecond,
                      self->_config->MinDuration * MillisecondsPerSecond);
    // With a minimum of 1.2 s and 0.5 s elapsed, 700 ms remain; with 1.5 s elapsed the wait is
    // skipped.
    if (elapsed < self->_config->MinDuration) {
        // Whole milliseconds of the wall clock, checked every frame, so that long loading frames count in full.
        const auto milliseconds =
            static_cast<long long>((self->_config->MinDuration - elapsed) * MillisecondsPerSecond);
        const double until =
            engine::Time::RealtimeSinceStartup() + static_cast<double>(milliseconds) / MillisecondsPerSecond;
        while (engine::Time::RealtimeSinceStartup() < until) {
            co_await engine::Tasks::Yield(token);
        }
    }
    if (QuillAppSplash* view = self->_splash.Get()) {
        view->HideAndDestroy(*self->_config);
    }
    // Dropping the reference keeps a second hide from starting another fade.
    self->_splash = {};
}

} // namespace quillora
