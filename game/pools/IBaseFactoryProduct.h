#pragma once

namespace engine {
class SceneObject;
}

namespace stowly {

/// What a factory knows of what it made.
class IBaseFactoryProduct {
public:
    virtual ~IBaseFactoryProduct() = default;
    /// Returns the product to its factory.
    virtual void Destroy() = 0;
    /// Takes the product out of its factory for good (it is destroyed).
    virtual void Unload() = 0;
    /// The product's scene object.
    virtual engine::SceneObject& sceneObject() = 0;
};

} // namespace stowly
