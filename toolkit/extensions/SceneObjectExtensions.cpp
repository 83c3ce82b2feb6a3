/*
 * Helpers for turning transforms, setting layers down a hierarchy and running an action after a
 * delay. `Delayed` settles the empty and immediate cases itself and leaves real waits to the
 * `RunAfter` routine.
 */
#include "toolkit/extensions/SceneObjectExtensions.h"

#include "engine/async/Routines.h"
#include "engine/core/Time.h"

namespace zorn::extensions {
namespace {

// Counts scaled time itself so that disabling the component (not only deactivating its object) ends the wait.
engine::Routine RunAfter(engine::Ref<engine::Component> target, std::function<void()> action, float delay) {
    double waited = 0.0;
    // Whole frames are counted, so the action can run late: a delay of 1 with frames of 0.4 ends
    // after the third, at 1.2.
    while (waited < delay) {
        co_await engine::Routines::NextFrame();
        // Checked after each wait and before the action, which therefore does not run for a lost
        // or disabled target.
        if (!target || !target->Enabled()) {
            co_return;
        }
        waited += engine::Time::DeltaTime();
    }
    action();
}

} // namespace

void SceneObjectExtensions::RotateAround(engine::Transform& transform, const engine::Vector3& pivot,
                                         const engine::Quaternion& rotation) {
    // Turns the offset from the pivot, not the position itself: (2, 0, 0) turned 180 degrees about
    // (1, 0, 0) on the z axis lands on the origin.
    transform.SetPosition(pivot + rotation * (transform.Position() - pivot));
    transform.SetRotation(rotation * transform.Rotation());
}

void SceneObjectExtensions::SetLayerRecursively(engine::SceneObject* object, int layer) {
    if (object == nullptr) {
        return;
    }
    object->SetLayer(layer);
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        SetLayerRecursively(&object->Child(i), layer);
    }
}

engine::RoutineHandle SceneObjectExtensions::Delayed(engine::Component& target, std::function<void()> action,
                                                     float delay) {
    if (!action) {
        return {};
    }
    if (delay <= 0.0f) {
        action();
        return {};
    }
    return engine::Routines::Start(target, RunAfter(engine::Ref<engine::Component>(&target), std::move(action), delay));
}

} // namespace zorn::extensions
