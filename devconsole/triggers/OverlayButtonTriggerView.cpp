/*
 * Runs the floating button: its visibility, its place, its press feedback and its click. `Init`
 * must come before use, since it moves the rectangle to centre anchors, links the toolbar switch
 * and restores the stored state. Placement and dragging go through `_movableObject`, while this
 * class remembers the requested position and anchor so that `HandleLateUpdate` can place the
 * button again after a resize.
 */
#include "devconsole/triggers/OverlayButtonTriggerView.h"

#include "devconsole/ConsoleStateData.h"
#include "devconsole/ConsoleUtils.h"
#include "devconsole/IConsoleDashboardDesigner.h"
#include "devconsole/IDevConsoleDesigner.h"
#include "devconsole/InternalResources.h"
#include "devconsole/triggers/OverlayButtonTrigger.h"
#include "devconsole/triggers/UiMovableObject.h"
#include "devconsole/widgets/ToolbarToggleButton.h"
#include "engine/canvas/PointerEventData.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

constexpr int IconPixelHeight = 96;
const engine::Vector2 Centre{0.5f, 0.5f};

} // namespace

void OverlayButtonTriggerView::Describe(engine::TypeBuilder<OverlayButtonTriggerView>& type) {
    type.Field("_toolbarIcon", &OverlayButtonTriggerView::_toolbarIcon);
    type.Field("_movableObject", &OverlayButtonTriggerView::_movableObject);
}

OverlayButtonTriggerView& OverlayButtonTriggerView::Create() {
    return InternalResources::CreateFromResource<OverlayButtonTriggerView>("Triggers/OverlayButtonTrigger");
}

void OverlayButtonTriggerView::Init(IDevConsoleDesigner& designer, const OverlayButtonTrigger& data) {
    if (_movableObject) {
        // Comes before any placing or storing, because stored positions count from the parent's
        // centre.
        _movableObject->ResetTransformAnchors();
        _movableObject->EndDrag.Subscribe(*this, [this](UiMovableObject& moved) {
            ConsoleStateData::SetVector2(OverlayButtonTrigger::PositionKey, moved.Position());
            // The dropped place becomes the new request; otherwise the next resize would bring
            // back the one from before the drag.
            _requestedPosition = moved.Position();
            _requestedAnchor = Centre;
        });
    }
    const engine::ISprite* icon =
        _toolbarIcon.empty() ? nullptr : engine::SpriteLibrary::Load(_toolbarIcon, IconPixelHeight).get();
    ToolbarToggleButton& toggle = ConsoleUtils::CreateToolbarToggleButton("Button", icon);
    _toolbarToggle = toggle;
    toggle.ValueChanged.Subscribe(*this, [this](ToolbarToggleButton& changed) { SetVisible(changed.Value(), true); });
    if (IConsoleDashboardDesigner* dashboard = designer.Dashboard()) {
        dashboard->AddToolbarWidget(toggle);
    }
    // Passes `keep` as false, so a default in use isn't written to storage as if the user had
    // chosen it.
    SetVisible(ConsoleStateData::GetBool(OverlayButtonTrigger::OverlayVisibleKey, data.VisibleByDefault()), false);
    // A stored place counts from the centre, while the default one has an anchor of its own.
    if (const auto stored = ConsoleStateData::GetVector2(OverlayButtonTrigger::PositionKey)) {
        SetPosition(*stored, Centre, false);
    } else {
        SetPosition(data.DefaultPosition(), data.DefaultAnchor(), false);
    }
}

engine::RectTransform& OverlayButtonTriggerView::GetRectTransform() const {
    return *GetComponent<engine::RectTransform>();
}

bool OverlayButtonTriggerView::Visible() const {
    return GetSceneObject().ActiveSelf();
}

void OverlayButtonTriggerView::SetVisible(bool visible, bool keep) {
    GetSceneObject().SetActive(visible);
    if (_toolbarToggle) {
        _toolbarToggle->SetValue(visible);
    }
    if (keep) {
        ConsoleStateData::SetBool(OverlayButtonTrigger::OverlayVisibleKey, visible);
    }
}

engine::Vector2 OverlayButtonTriggerView::Position() const {
    return _movableObject ? _movableObject->Position() : GetRectTransform().AnchoredPosition();
}

void OverlayButtonTriggerView::SetPosition(engine::Vector2 position, bool keep) {
    SetPosition(position, Centre, keep);
}

void OverlayButtonTriggerView::SetPosition(engine::Vector2 position, engine::Vector2 anchor, bool keep) {
    if (_movableObject == nullptr) {
        return;
    }
    // Remembers the request as asked, before clamping, so a button pushed inwards by a small
    // parent can return to its place when the parent grows.
    _requestedPosition = position;
    _requestedAnchor = anchor;
    _placedParentSize = GetRectTransform().ParentRect().Size();
    _movableObject->SetPosition(position, anchor);
    if (keep) {
        // Stores the position read back after clamping, not the requested one.
        ConsoleStateData::SetVector2(OverlayButtonTrigger::PositionKey, _movableObject->Position());
    }
}

void OverlayButtonTriggerView::HandleLateUpdate() {
    if (_movableObject == nullptr || _movableObject->IsDragging()) {
        return;
    }
    // With the default offset (-100, 100) from anchor (1, 0), a parent of size 0 gives (-100, 100)
    // before clamping; once it measures 1000 by 600, the same request gives (400, -200).
    if (GetRectTransform().ParentRect().Size() != _placedParentSize) {
        SetPosition(_requestedPosition, _requestedAnchor, false);
    }
}

void OverlayButtonTriggerView::HandlePointerClick(engine::PointerEventData& data) {
    // A click that arrives during a drag, or that is already marked used, must not open the
    // console.
    if ((_movableObject && _movableObject->IsDragging()) || data.used) {
        return;
    }
    Clicked.Raise();
}

void OverlayButtonTriggerView::HandlePointerDown(engine::PointerEventData&) {
    GetTransform().SetLocalScale(engine::Vector3::One() * PressedScale);
}

void OverlayButtonTriggerView::HandlePointerUp(engine::PointerEventData&) {
    GetTransform().SetLocalScale(engine::Vector3::One());
}

} // namespace vantor::devconsole
