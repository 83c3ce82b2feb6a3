#pragma once

#include "engine/scene/Scene.h"

namespace quillora {

/// Finds components across every loaded scene, the way the singleton accessors look for their object.
class SceneSearch {
public:
    SceneSearch() = delete;

    /// The first component that is a T on an object active in the hierarchy, scenes in load order and objects
    /// depth-first; components already being destroyed are passed over. Null when there is none.
    template <class T>
    static T* FindFirstActive() {
        T* found = nullptr;
        for (engine::Scene* scene : engine::Scenes::All()) {
            scene->VisitDepthFirst(false, [&found](const engine::SceneObject& object) {
                for (const auto& component : object.Components()) {
                    auto* candidate = dynamic_cast<T*>(component.get());
                    if (candidate != nullptr && !component->IsDestroying()) {
                        found = candidate;
                        return false;
                    }
                }
                return true;
            });
            if (found != nullptr) {
                return found;
            }
        }
        return nullptr;
    }
};

} // namespace quillora
