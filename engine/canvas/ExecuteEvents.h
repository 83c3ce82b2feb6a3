#pragma once

#include <exception>

#include "engine/canvas/PointerEventData.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Sends pointer events to handler components. `Handler` is one of the pointer handler interfaces.
class ExecuteEvents {
public:
    /// Whether `object` has an enabled component that is a `Handler`.
    template <class Handler>
    static bool CanHandle(const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (dynamic_cast<Handler*>(component.get()) != nullptr && component->IsActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    /// The first object from `object` upwards that can handle the event, or null.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* object) {
        for (SceneObject* at = object; at != nullptr; at = at->Parent()) {
            if (CanHandle<Handler>(*at)) {
                return at;
            }
        }
        return nullptr;
    }

    /// Calls `method` on every enabled `Handler` of `object`; false when it has none. An exception out of a handler
    /// is logged and the others still run; destruction waits for the end of the frame, so handlers may destroy.
    template <class Handler>
    static bool Execute(SceneObject* object, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
        if (object == nullptr) {
            return false;
        }
        bool handled = false;
        // Handlers may add components: index, don't iterate.
        for (std::size_t i = 0; i < object->Components().size(); ++i) {
            Component* component = object->Components()[i].get();
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler != nullptr && component->IsActiveAndEnabled()) {
                try {
                    (handler->*method)(data);
                } catch (...) {
                    LogEscapedException(std::current_exception());
                }
                handled = true;
            }
        }
        return handled;
    }

    /// Sends the event to the first object from `object` upwards that handles it; returns that object or null.
    template <class Handler>
    static SceneObject* ExecuteHierarchy(SceneObject* object, PointerEventData& data,
                                         void (Handler::*method)(PointerEventData&)) {
        SceneObject* target = GetEventHandler<Handler>(object);
        Execute<Handler>(target, data, method);
        return target;
    }
};

} // namespace engine
