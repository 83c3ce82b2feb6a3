/*
 * Builds the two scale tweens of a floating button and returns them, so a caller can add to them,
 * as a pin does to start its pulse after the pop-in. One kill by the button's id stops either.
 */
#include "game/maps/common/ButtonPop.h"

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace stowly::maps {

engine::Tween ButtonPop::In(engine::Component& button) {
    return engine::TransformTweens::Scale(button.GetTransform(), 1.0f, InSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled(true)
        .SetId(engine::TweenId(&button));
}

engine::Tween ButtonPop::Out(engine::Component& button) {
    // The callback may run after the button is gone, hence the checked reference. Deactivation
    // waits for completion because an inactive object wouldn't show the shrink.
    engine::Ref<engine::Component> self(button);
    return engine::TransformTweens::Scale(button.GetTransform(), 0.0f, OutSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetUnscaled(true)
        .SetId(engine::TweenId(&button))
        .OnComplete([self] {
            if (self) {
                self->GetSceneObject().SetActive(false);
            }
        });
}

} // namespace stowly::maps
