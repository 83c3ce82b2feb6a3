#pragma once

#include <string>

#include "devconsole/widgets/BaseWidgetView.h"
#include "devconsole/widgets/LayoutApi.h"
#include "engine/core/math/Color.h"
#include "engine/text/TextSettings.h"

namespace engine {
class LayoutElement;
class Text;
} // namespace engine

namespace vantor::devconsole {

class IConsoleContainerWidget;

/// A text of a console window ("Controls/ConsoleText"); dimmed to 0.3 alpha when disabled, itself or by the canvas
/// groups above it. Main thread only.
class ConsoleText final : public BaseWidgetView, public ILayoutWidthApi, public ILayoutHeightApi {
public:
    static void Describe(engine::TypeBuilder<ConsoleText>& type);

    /// The alpha factor of a disabled text.
    static constexpr float DisabledAlpha = 0.3f;

    /// A new text, not yet in any container.
    static ConsoleText& Create(std::string text = {});
    /// A new text appended to `container`.
    static ConsoleText& AddText(IConsoleContainerWidget& container, std::string text = {});
    /// A property row titled `title` holding a new text; returns the text.
    static ConsoleText& AddLabelProperty(IConsoleContainerWidget& container, std::string title, std::string text);

    const std::string& Text() const;
    ConsoleText& SetText(std::string text);
    engine::TextAnchor TextAlignment() const;
    ConsoleText& SetTextAlignment(engine::TextAnchor alignment);
    /// The engine text, for settings the console's API doesn't cover; null without one.
    engine::Text* GetTextComponent() const { return _text.Get(); }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    engine::Color Color() const { return _color; }
    ConsoleText& SetColor(const engine::Color& color);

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
    void HandleLateUpdate() override;

private:
    void ShowColor();

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::LayoutElement> _layoutElement;
    bool _enabled = true;
    bool _enabledInHierarhy = true;
    engine::Color _color = engine::Color::White();
};

} // namespace vantor::devconsole
