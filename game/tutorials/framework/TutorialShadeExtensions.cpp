/*
 * Turns a target and a few settings into a fresh binding and hands it to the shade's `Show`. The
 * shorter overloads forward with tracking on, and the plain-transform ones look up a rect
 * transform first, so each kind of target ends in one overload that fills the binding. Ownership
 * of the binding moves to the shade, and nothing is kept here between calls.
 */
#include "game/tutorials/framework/TutorialShadeExtensions.h"

#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace stowly {

void TutorialShadeExtensions::ShowBindedToRectTransform(
    TutorialShade& tutorial, std::shared_ptr<TutorialShade::BindToRectTransform> parameters) {
    tutorial.Show(std::move(parameters));
}

void TutorialShadeExtensions::ShowBindedToRectTransform(TutorialShade& tutorial, engine::RectTransform* target,
                                                        float delay) {
    ShowBindedToRectTransform(tutorial, target, true, delay);
}

void TutorialShadeExtensions::ShowBindedToRectTransform(TutorialShade& tutorial, engine::RectTransform* target,
                                                        bool tracking, float delay) {
    auto parameters = std::make_shared<TutorialShade::BindToRectTransform>();
    parameters->Target = target;
    parameters->TrackingEnabled = tracking;
    parameters->Delay = delay;
    tutorial.Show(std::move(parameters));
}

void TutorialShadeExtensions::ShowBindedToRectTransform(TutorialShade& tutorial, engine::Transform* target,
                                                        float delay) {
    ShowBindedToRectTransform(tutorial, target, true, delay);
}

void TutorialShadeExtensions::ShowBindedToRectTransform(TutorialShade& tutorial, engine::Transform* target,
                                                        bool tracking, float delay) {
    // A null transform and an object without a rect transform both give a null target. The shade
    // is still shown then, with nothing to frame.
    engine::RectTransform* rect =
        target != nullptr ? target->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
    // `rect` has the rect transform type, so this picks the overload that fills the binding;
    // passing `target` would call this same function again.
    ShowBindedToRectTransform(tutorial, rect, tracking, delay);
}

void TutorialShadeExtensions::ShowBindedToTransform(TutorialShade& tutorial,
                                                    std::shared_ptr<TutorialShade::BindToTransform> parameters) {
    tutorial.Show(std::move(parameters));
}

void TutorialShadeExtensions::ShowBindedToTransform(TutorialShade& tutorial, engine::Transform* target,
                                                    const engine::Vector2& size, float delay) {
    ShowBindedToTransform(tutorial, target, size, true, delay);
}

void TutorialShadeExtensions::ShowBindedToTransform(TutorialShade& tutorial, engine::Transform* target,
                                                    const engine::Vector2& size, bool tracking, float delay) {
    auto parameters = std::make_shared<TutorialShade::BindToTransform>();
    // The lifetime is read through the target, so a null target skips this and leaves the
    // reference empty.
    if (target != nullptr) {
        parameters->Target = engine::Ref<engine::Transform>::FromParts(
            target, engine::LifetimeId(target->GetSceneObject().GetLifetime()));
    }
    parameters->Size = size;
    parameters->TrackingEnabled = tracking;
    parameters->Delay = delay;
    tutorial.Show(std::move(parameters));
}

} // namespace stowly
