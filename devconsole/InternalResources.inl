#pragma once

#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

template <class T>
T& InternalResources::CreateFromResource(std::string_view path, std::string_view name, engine::SceneObject* parent) {
    engine::SceneObject& object = Instantiate(path, name, parent);
    T* component = object.GetComponent<T>();
    RequireFound(component, path);
    return *component;
}

} // namespace vantor::devconsole
