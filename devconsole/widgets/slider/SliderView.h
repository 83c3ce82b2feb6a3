#pragma once

#include "devconsole/widgets/BaseWidgetView.h"

namespace engine {
class LayoutElement;
class Slider;
class Text;
} // namespace engine

namespace vantor::devconsole {

/// The view of a console slider ("Controls/SliderView"): the canvas's slider, the value text at its right end and
/// the layout element that rows read. Main thread only.
class SliderView final : public BaseWidgetView {
public:
    static void Describe(engine::TypeBuilder<SliderView>& type);

    static constexpr float DefaultValueViewWidth = 80.0f;

    /// A new view from the console's resources, under no parent yet.
    static SliderView& Create();

    /// Throws `engine::InvalidOperationError` when the template names no slider.
    engine::Slider& Slider() const;
    const engine::Ref<engine::LayoutElement>& LayoutElement() const { return _layoutElement; }
    engine::Text* Text() const { return _text.Get(); }

    /// The value text's width in canvas units; hidden, it takes none and the slider reaches the right edge.
    float ValueViewWidth() const { return _valueViewWidth; }
    void SetValueViewWidth(float width);
    bool ValueViewVisible() const { return _valueViewVisible; }
    void SetValueViewVisible(bool visible);

protected:
    void HandleCreated() override;

private:
    void PlaceValueView();

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::LayoutElement> _layoutElement;
    engine::Ref<engine::Text> _text;
    float _valueViewWidth = DefaultValueViewWidth;
    bool _valueViewVisible = true;
};

} // namespace vantor::devconsole
