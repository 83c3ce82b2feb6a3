#pragma once

#include <string>

#include "devconsole/IConsoleInteractableWidget.h"
#include "devconsole/widgets/BaseWidgetView.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/core/math/Color.h"

namespace engine {
class Graphic;
class Image;
} // namespace engine

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// An on/off switch ("Controls/ConsoleToggle"): a click flips it and raises `ValueChanged`; code sets it quietly.
/// Dimmed and deaf while it or a canvas group above it is not interactable. Main thread only.
class ConsoleToggle final : public BaseWidgetView,
                            public IConsoleInteractableWidget,
                            public engine::IPointerClickHandler {
public:
    static void Describe(engine::TypeBuilder<ConsoleToggle>& type);

    static constexpr float KnobShiftX = 20.0f;
    static constexpr float KnobShiftY = -2.0f;

    /// A new switch appended to `container`.
    static ConsoleToggle& AddToggle(IConsoleContainerWidget& container);
    /// A property row titled `title`, a flexible space, then a new switch; returns the switch.
    static ConsoleToggle& AddToggleProperty(IConsoleContainerWidget& container, std::string title);

    engine::Event<ConsoleToggle&> ValueChanged;

    bool Value() const { return _value; }
    /// Sets the value without raising `ValueChanged`.
    void SetValue(bool value) { SetValue(value, false); }
    /// Chainable `SetValue`.
    ConsoleToggle& WithValue(bool value);
    /// Nothing when unchanged; otherwise shows the value and raises when `raiseEvent`.
    void SetValue(bool value, bool raiseEvent);
    bool Interactable() const override { return _interactable; }
    void SetInteractable(bool interactable) override;
    /// Its own flag and its parents' both allow touches.
    bool InteractableInHierarhy() const { return _interactable && _interactableInHierarhy; }
    ConsoleToggle& AddValueChangedHandler(std::function<void(ConsoleToggle&)> handler);

    void HandlePointerClick(engine::PointerEventData& data) override;

protected:
    void HandleStarted() override;
    void HandleLateUpdate() override;

private:
    void Show();

    engine::Ref<engine::Graphic> _barImage;
    engine::Ref<engine::Graphic> _knobImage;
    engine::Color _enabledKnobColor = engine::Color::White();
    engine::Color _enabledBarColor = engine::Color::White();
    engine::Color _disabledKnobColor = engine::Color::White();
    engine::Color _disabledBarColor = engine::Color::White();
    bool _value = false;
    bool _interactable = true;
    bool _interactableInHierarhy = true;
};

} // namespace vantor::devconsole
