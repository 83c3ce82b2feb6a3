#include "game/maps/home/buttons/MapButtonAnchorBase.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace stowly::home {

void MapButtonAnchorCore::Describe(engine::TypeBuilder<MapButtonAnchorCore>& type) {
    type.Field("_allowClampToScreen", &MapButtonAnchorCore::_allowClampToScreen);
    type.Field("_screenEdgeOffset", &MapButtonAnchorCore::_screenEdgeOffset);
}

void MapButtonAnchorCore::Initialize(engine::Camera* mapCamera, engine::Canvas* canvas, engine::RectTransform* surface,
                                     std::function<void()> onClick) {
    _onClick = std::move(onClick);
    _camera = engine::Ref<engine::Camera>(mapCamera);
    _canvas = engine::Ref<engine::Canvas>(canvas);
    _surface = engine::Ref<engine::RectTransform>(surface);
}

void MapButtonAnchorCore::Show(bool animate, float fxDelay) {
    if (!_surface) {
        return;
    }
    CreateButtonInNotExists();
    GetSceneObject().SetActive(true);
    UpdatePosition();
    if (MapButtonBase* button = _button.Get()) {
        button->Show(animate, fxDelay);
    }
}

void MapButtonAnchorCore::Hide(bool animate) {
    if (MapButtonBase* button = _button.Get()) {
        GetSceneObject().SetActive(false);
        button->Hide(animate);
    }
}

bool MapButtonAnchorCore::CalculatePosition(engine::Vector2& position) const {
    const engine::Camera* camera = _camera.Get();
    const engine::RectTransform* surface = _surface.Get();
    if (camera == nullptr || surface == nullptr) {
        return false;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(GetTransform().Position());
    if (screen.z < 0.0f) {
        return false;
    }
    const engine::ICanvasCamera* canvasCamera = _canvas ? _canvas->WorldCamera() : nullptr;
    return engine::RectTransform::ScreenPointToLocalPoint(*surface, engine::Vector2(screen.x, screen.y), canvasCamera,
                                                          position);
}

void MapButtonAnchorCore::CreateButtonInNotExists() {
    if (!_button) {
        CreateButton();
    }
}

engine::RectTransform* MapButtonAnchorCore::ButtonTransform() const {
    return _button ? _button->RectTransform() : nullptr;
}

void MapButtonAnchorCore::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (MapButtonBase* button = _button.Get()) {
        button->SetInteractable(interactable);
    }
}

void MapButtonAnchorCore::CreateButton() {
    const std::shared_ptr<const engine::Template> source = ButtonTemplate();
    engine::RectTransform* surface = _surface.Get();
    if (source == nullptr || surface == nullptr) {
        return;
    }
    engine::SceneObject& copy = source->Instantiate(&surface->GetSceneObject());
    auto* button = copy.GetComponent<MapButtonBase>();
    if (button == nullptr) {
        engine::SceneObject::Destroy(copy);
        return;
    }
    _button = engine::Ref<MapButtonBase>(button);
    button->SetInteractable(_interactable);
    button->Click.Subscribe(*this, [this] {
        if (_onClick) {
            _onClick();
        }
        Click.Raise();
    });
}

void MapButtonAnchorCore::HandleLateUpdate() {
    UpdatePosition();
}

engine::Vector2 MapButtonAnchorCore::ClampToSurface(engine::Vector2 point) const {
    const engine::RectTransform* surface = _surface.Get();
    const engine::RectTransform* button = ButtonTransform();
    if (surface == nullptr || button == nullptr) {
        return point;
    }
    const float hx = (surface->GetRect().width - button->GetRect().width) / 2.0f - _screenEdgeOffset.x;
    const float hy = (surface->GetRect().height - button->GetRect().height) / 2.0f - _screenEdgeOffset.y;
    if (hx <= 0.0f || hy <= 0.0f) {
        return point;
    }
    const float m = std::max(std::abs(point.x / hx), std::abs(point.y / hy));
    return m > 1.0f ? point / m : point;
}

void MapButtonAnchorCore::UpdatePosition() {
    engine::RectTransform* button = ButtonTransform();
    engine::Vector2 point;
    if (button == nullptr || !_surface || !CalculatePosition(point)) {
        return;
    }
    if (_allowClampToScreen && _clampToScreenIfAllowed) {
        point = ClampToSurface(point);
    }
    button->SetAnchoredPosition(point);
}

} // namespace stowly::home
