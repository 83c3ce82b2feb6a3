#pragma once

#include <functional>

#include "engine/async/RoutineHandle.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace zorn::extensions {

/// Operations on scene objects, components and transforms.
class SceneObjectExtensions {
public:
    SceneObjectExtensions() = delete;

    /// The object's T, added first when it has none.
    template <class T>
    static T& GetRequiredComponent(engine::SceneObject& object) {
        if (T* found = object.GetComponent<T>()) {
            return *found;
        }
        return object.AddComponent<T>();
    }

    /// Destroys with the engine's ordinary (end-of-frame) destroy.
    static void SafeDestroy(engine::SceneObject& object) { engine::SceneObject::Destroy(object); }
    static void SafeDestroy(engine::Component& component) { engine::SceneObject::Destroy(component); }

    /// Turns the transform about `pivot` by `rotation` (world space): its position and its world rotation both turn.
    static void RotateAround(engine::Transform& transform, const engine::Vector3& pivot,
                             const engine::Quaternion& rotation);

    /// Sets the layer of the object and of every descendant, depth first in child order; nothing for null.
    static void SetLayerRecursively(engine::SceneObject* object, int layer);

    /// Runs `action` once `delay` seconds of scaled game time have passed, on a routine of `target`, and returns
    /// its handle so that the caller can stop it. The routine also stops, without running the action, when the
    /// component is disabled, its object deactivated or either destroyed. A delay of 0 or less runs the action at
    /// once and an empty action does nothing; both return an empty handle.
    static engine::RoutineHandle Delayed(engine::Component& target, std::function<void()> action, float delay);
};

} // namespace zorn::extensions
