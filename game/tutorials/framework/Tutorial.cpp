/*
 * Runs the show and hide cycle shared by the tutorial hands: reset, store the parameters, wait out
 * the delay, activate the object and start the derived animation through `ShowImpl`.
 */
#include "game/tutorials/framework/Tutorial.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace stowly {

void Tutorial::Describe([[maybe_unused]] engine::TypeBuilder<Tutorial>& type) {}

void Tutorial::ShowWith(std::shared_ptr<BaseParams> parameters) {
    if (parameters == nullptr) {
        return;
    }
    // Has to come before the parameters are stored, because hiding clears them.
    HideImmediate();
    _params = std::move(parameters);
    if (_params->Delay <= 0.0f) {
        GetSceneObject().SetActive(true);
        ShowImpl();
        return;
    }
    // The hand's own id: a Hide before the delay ends cancels the show.
    engine::Tweens::Delay(
        *this, _params->Delay,
        [this] {
            GetSceneObject().SetActive(true);
            ShowImpl();
        },
        true)
        .SetId(engine::TweenId(static_cast<const void*>(this)));
}

void Tutorial::Hide() {
    HideImmediate();
}

void Tutorial::HideImmediate() {
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
    GetSceneObject().SetActive(false);
    _params = nullptr;
}

// Cancels the waiting show, whose callback holds `this`, but leaves the object's active state
// alone while it is being destroyed.
void Tutorial::HandleDestroyed() {
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
    _params = nullptr;
}

} // namespace stowly
