/*
 * Supplies the interface camera: an assigned one is kept, otherwise the object's own is taken, and
 * one is added as the last resort.
 */
#include "toolkit/cameras/UICamera.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace quillora {

void UICamera::Describe(engine::TypeBuilder<UICamera>& type) {
    type.Field("_camera", &UICamera::_camera);
}

void UiCamera::Describe(engine::TypeBuilder<UiCamera>& type) {
    type.Base<UICamera>();
}

engine::Camera* UICamera::Camera() const {
    return _camera.Get();
}

void UICamera::HandleCreated() {
    if (!_camera) {
        engine::Camera* own = GetComponent<engine::Camera>();
        // The reference is set on both branches, so `Camera()` has a result once creation is done.
        _camera = own != nullptr ? own : &GetSceneObject().AddComponent<engine::Camera>();
    }
}

} // namespace quillora
