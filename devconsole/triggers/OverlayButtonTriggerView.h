#pragma once

#include <string>

#include "devconsole/IConsoleOverlayWidget.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vantor::devconsole {

class IDevConsoleDesigner;
class OverlayButtonTrigger;
class ToolbarToggleButton;
class UiMovableObject;

/// The overlay's opener button ("Triggers/OverlayButtonTrigger"): a tap that is no drag raises `Clicked`; it grows a
/// little while pressed. Main thread only.
class OverlayButtonTriggerView final : public engine::Component,
                                       public IConsoleOverlayWidget,
                                       public engine::IPointerClickHandler,
                                       public engine::IPointerDownHandler,
                                       public engine::IPointerUpHandler {
public:
    static void Describe(engine::TypeBuilder<OverlayButtonTriggerView>& type);

    static constexpr float PressedScale = 1.1f;

    static OverlayButtonTriggerView& Create();

    engine::Event<> Clicked;

    /// Adds the toolbar switch "Button" and restores the stored visibility and place (else `data`'s defaults).
    void Init(IDevConsoleDesigner& designer, const OverlayButtonTrigger& data);
    engine::RectTransform& GetRectTransform() const override;
    bool Visible() const override;
    void SetVisible(bool visible) override { SetVisible(visible, false); }
    /// Shows or hides the button and sets the toolbar switch quietly; `keep` stores the choice.
    void SetVisible(bool visible, bool keep);
    engine::Vector2 Position() const;
    void SetPosition(engine::Vector2 position, bool keep = false);
    /// `position` measured from `anchor` (0..1 across the overlay); `keep` stores the result.
    void SetPosition(engine::Vector2 position, engine::Vector2 anchor, bool keep);

    void HandlePointerClick(engine::PointerEventData& data) override;
    void HandlePointerDown(engine::PointerEventData& data) override;
    void HandlePointerUp(engine::PointerEventData& data) override;

protected:
    /// Places the button again while the overlay's size changes (it is 0 until the canvas first lays out).
    void HandleLateUpdate() override;

private:
    std::string _toolbarIcon;
    engine::Vector2 _requestedPosition;
    engine::Vector2 _requestedAnchor{0.5f, 0.5f};
    engine::Vector2 _placedParentSize;
    engine::Ref<UiMovableObject> _movableObject;
    engine::Ref<ToolbarToggleButton> _toolbarToggle;
};

} // namespace vantor::devconsole
