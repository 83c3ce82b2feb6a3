#pragma once

#include "engine/core/Ref.h"
#include "toolkit/singletons/Singleton.h"

namespace engine {
template <class T>
class TypeBuilder;
class Camera;
} // namespace engine

namespace quillora {

/// Marks the camera that draws the interface, so that code finds it through `UICamera::Instance()`.
class UICamera : public Singleton<UICamera> {
public:
    static void Describe(engine::TypeBuilder<UICamera>& type);

    /// The camera on the same object (added at creation when missing); null once it is gone.
    engine::Camera* Camera() const;

protected:
    void HandleCreated() override;

private:
    engine::Ref<engine::Camera> _camera;
};

/// The same marker under its older name; scenes may use either.
class UiCamera final : public UICamera {
public:
    static void Describe(engine::TypeBuilder<UiCamera>& type);
};

} // namespace quillora
