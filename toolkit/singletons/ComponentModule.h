#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/core/TypeNameHelper.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora {

/// A component that works on a main component of type T on its own object: `_mainComponent` is set in the scene
/// file, or found on the object whenever the module is enabled without one. Without a T there, an error is logged
/// and the module stays enabled with no main component.
template <class T>
class ComponentModule : public engine::Component {
public:
    /// Stored under "_mainComponent". A derived module lists it with `type.Base<ComponentModule<T>>()`.
    static void Describe(engine::TypeBuilder<ComponentModule>& type) {
        type.Field("_mainComponent", &ComponentModule::_mainComponent);
    }

    /// The bound component, or null.
    T* MainComponent() const { return _mainComponent.Get(); }

protected:
    /// Binds the main component when it is not there. Subclasses that override it call this one first.
    void HandleEnabled() override {
        if (!_mainComponent) {
            TryAssignMainComponent();
        }
    }

    /// Takes the T on the same object unless one is bound; logs an error when there is none.
    void TryAssignMainComponent() {
        if (_mainComponent) {
            return;
        }
        _mainComponent = engine::Ref<T>(GetComponent<T>());
        if (!_mainComponent) {
            engine::Log::Error("{} requires a component of type '{}' to bind to.",
                               vantor::TypeNameHelper::GetTypeDisplayName(typeid(*this)),
                               vantor::TypeNameHelper::GetTypeDisplayName<T>());
        }
    }

private:
    engine::Ref<T> _mainComponent;
};

} // namespace quillora
