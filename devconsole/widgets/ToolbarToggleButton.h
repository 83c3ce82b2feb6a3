#pragma once

#include <string>

#include "devconsole/IConsoleDashboardWidget.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class Button;
class Graphic;
class Image;
class ISprite;
class Text;
} // namespace engine

namespace vantor::devconsole {

/// A switch of the dashboard's toolbar or of a page's own toolbar: an icon between a top and a bottom text on a
/// background that shows on or off. A click flips it and raises `ValueChanged`. Main thread only.
class ToolbarToggleButton final : public engine::Component, public IConsoleDashboardWidget {
public:
    static void Describe(engine::TypeBuilder<ToolbarToggleButton>& type);

    engine::Event<ToolbarToggleButton&> ValueChanged;

    engine::RectTransform& GetRectTransform() const override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Value() const { return _value; }
    /// Sets the value without raising `ValueChanged`.
    ToolbarToggleButton& SetValue(bool value);
    /// Nothing when unchanged; otherwise shows the value and raises when `raiseEvent`.
    void SetValue(bool value, bool raiseEvent);
    const std::string& TopText() const;
    /// The top label shows only when `text` is not empty.
    ToolbarToggleButton& SetTopText(std::string text);
    const std::string& BottomText() const;
    ToolbarToggleButton& SetBottomText(std::string text);
    /// The icon shows only with a sprite.
    ToolbarToggleButton& SetIcon(const engine::ISprite* icon);

protected:
    void HandleCreated() override;

private:
    void Show();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Graphic> _background;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _topText;
    engine::Ref<engine::Text> _bottomText;
    engine::Color _colorOn = engine::Color::White();
    engine::Color _colorOff = engine::Color::White();
    bool _value = false;
};

} // namespace vantor::devconsole
