#pragma once

#include <string>

#include "devconsole/IConsoleInteractableWidget.h"
#include "devconsole/widgets/BaseWidgetView.h"
#include "devconsole/widgets/LayoutApi.h"
#include "engine/core/Event.h"
#include "engine/core/math/Color.h"

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class Text;
} // namespace engine

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A captioned button ("Controls/ConsoleButton") that raises `Click` with itself. Main thread only.
class ConsoleButton final : public BaseWidgetView,
                            public IConsoleInteractableWidget,
                            public ILayoutWidthApi,
                            public ILayoutHeightApi {
public:
    static void Describe(engine::TypeBuilder<ConsoleButton>& type);

    /// A new button captioned `text`, appended to `container`.
    static ConsoleButton& AddButton(IConsoleContainerWidget& container, std::string text = {});

    engine::Event<ConsoleButton&> Click;

    /// Writes the button's and the canvas group's flags; reads the button's.
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    /// The button's own test, which includes the canvas groups above it.
    bool InteractableInHierarchy() const;
    const std::string& Text() const;
    ConsoleButton& SetText(std::string text);
    engine::Color BackgroundColor() const;
    ConsoleButton& SetBackgroundColor(const engine::Color& color);
    engine::Color TextColor() const;
    ConsoleButton& SetTextColor(const engine::Color& color);
    /// Subscribes `handler` for the button's life; returns the button.
    ConsoleButton& AddClickHandler(std::function<void(ConsoleButton&)> handler);
    /// Lets `owner`'s life bound the handler's.
    template <class Owner>
    ConsoleButton& AddClickHandler(const Owner& owner, std::function<void(ConsoleButton&)> handler) {
        Click.Subscribe(owner, std::move(handler));
        return *this;
    }

    float MinWidth() const override;
    void SetMinWidth(float value) override;
    float PreferredWidth() const override;
    void SetPreferredWidth(float value) override;
    float FlexibleWidth() const override;
    void SetFlexibleWidth(float value) override;
    float MinHeight() const override;
    void SetMinHeight(float value) override;
    float PreferredHeight() const override;
    void SetPreferredHeight(float value) override;
    float FlexibleHeight() const override;
    void SetFlexibleHeight(float value) override;

protected:
    void HandleCreated() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Graphic> _background;
    engine::Ref<engine::Text> _caption;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::LayoutElement> _layoutElement;
};

} // namespace vantor::devconsole
