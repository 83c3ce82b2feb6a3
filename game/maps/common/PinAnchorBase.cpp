/*
 * Keeps a flat pin on a canvas surface over a point of the 3D map. Attach must come first, as Show
 * does nothing without a surface. Show makes a missing pin through the virtual ButtonTemplate and
 * FindPin; from then on each late update projects the anchor through the map camera into surface
 * coordinates, clamps the result if asked and moves the pin there. Clicks travel from the pin
 * through HandlePinClick to the anchor's own event.
 */
#include "game/maps/common/PinAnchorBase.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace stowly::maps {

void PinAnchorBase::Describe(engine::TypeBuilder<PinAnchorBase>& type) {
    type.Field("_allowClampToScreen", &PinAnchorBase::_allowClampToScreen);
    type.Field("_screenEdgeOffset", &PinAnchorBase::_screenEdgeOffset);
}

void PinAnchorBase::Attach(engine::Camera* mapCamera, engine::Canvas* canvas, engine::RectTransform* surface) {
    _camera = engine::Ref<engine::Camera>(mapCamera);
    _canvas = engine::Ref<engine::Canvas>(canvas);
    _surface = engine::Ref<engine::RectTransform>(surface);
}

void PinAnchorBase::Show(bool animate, float fxDelay) {
    if (!_surface) {
        return;
    }
    CreateButtonInNotExists();
    GetSceneObject().SetActive(true);
    // Placing the pin before it is shown keeps it from appearing for a frame at an old position.
    UpdatePosition();
    if (PinButtonBase* button = _button.Get()) {
        button->Show(animate, fxDelay);
    }
}

void PinAnchorBase::Hide(bool animate) {
    if (PinButtonBase* button = _button.Get()) {
        // The pin hangs under the surface and not under the anchor, so its shrink can still play
        // once the anchor is inactive.
        GetSceneObject().SetActive(false);
        button->Hide(animate);
    }
}

bool PinAnchorBase::CalculatePosition(engine::Vector2& position) const {
    const engine::Camera* camera = _camera.Get();
    const engine::RectTransform* surface = _surface.Get();
    if (camera == nullptr || surface == nullptr) {
        return false;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(GetTransform().Position());
    // Negative depth means the anchor lies behind the camera, where its projection would land
    // mirrored on the screen.
    if (screen.z < 0.0f) {
        return false;
    }
    const engine::ICanvasCamera* canvasCamera = _canvas ? _canvas->WorldCamera() : nullptr;
    return engine::RectTransform::ScreenPointToLocalPoint(*surface, engine::Vector2(screen.x, screen.y), canvasCamera,
                                                          position);
}

void PinAnchorBase::CreateButtonInNotExists() {
    if (!_button) {
        CreateButton();
    }
}

engine::RectTransform* PinAnchorBase::ButtonTransform() const {
    return _button ? _button->RectTransform() : nullptr;
}

void PinAnchorBase::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (PinButtonBase* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
}

void PinAnchorBase::CreateButton() {
    const std::shared_ptr<const engine::Template> source = ButtonTemplate();
    engine::RectTransform* surface = _surface.Get();
    if (source == nullptr || surface == nullptr) {
        return;
    }
    engine::SceneObject& copy = source->Instantiate(&surface->GetSceneObject());
    PinButtonBase* button = FindPin(copy);
    if (button == nullptr) {
        // A copy without a usable pin would otherwise stay on the surface as an orphan. `_button`
        // stays empty, so the next Show tries again.
        engine::SceneObject::Destroy(copy);
        return;
    }
    _button = engine::Ref<PinButtonBase>(button);
    button->SetInteractable(_interactable);
    button->Click.Subscribe(*this, [this] { HandlePinClick(); });
}

void PinAnchorBase::HandleLateUpdate() {
    UpdatePosition();
}

engine::Vector2 PinAnchorBase::ClampToSurface(engine::Vector2 point) const {
    const engine::RectTransform* surface = _surface.Get();
    const engine::RectTransform* button = ButtonTransform();
    if (surface == nullptr || button == nullptr) {
        return point;
    }
    const float hx = (surface->GetRect().width - button->GetRect().width) / 2.0f - _screenEdgeOffset.x;
    const float hy = (surface->GetRect().height - button->GetRect().height) / 2.0f - _screenEdgeOffset.y;
    // The border leaves no room for the pin, so the point stays as it is; this also rules out
    // dividing by zero below.
    if (hx <= 0.0f || hy <= 0.0f) {
        return point;
    }
    // Scales the point towards the centre, keeping its direction. With a 1000 by 600 surface, a
    // 100 by 100 pin and offsets of 10, hx is 440 and hy 240: the point (880, 120) gives m = 2 and
    // becomes (440, 60).
    const float m = std::max(std::abs(point.x / hx), std::abs(point.y / hy));
    return m > 1.0f ? point / m : point;
}

void PinAnchorBase::UpdatePosition() {
    engine::RectTransform* button = ButtonTransform();
    engine::Vector2 point;
    // When the projection fails, the pin keeps its last position.
    if (button == nullptr || !_surface || !CalculatePosition(point)) {
        return;
    }
    if (_allowClampToScreen && _clampToScreenIfAllowed) {
        point = ClampToSurface(point);
    }
    button->SetAnchoredPosition(point);
}

} // namespace stowly::maps
