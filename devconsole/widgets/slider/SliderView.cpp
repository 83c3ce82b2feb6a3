/*
 * Builds the slider's view from a resource and divides its width between the control and the value
 * text. Both setters store their setting and then call PlaceValueView, which works out the layout
 * afresh from the stored width and visibility.
 */
#include "devconsole/widgets/slider/SliderView.h"

#include "devconsole/InternalResources.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/Errors.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

void SliderView::Describe(engine::TypeBuilder<SliderView>& type) {
    type.Base<BaseWidgetView>();
    type.Field("_slider", &SliderView::_slider);
    type.Field("_layoutElement", &SliderView::_layoutElement);
    type.Field("_text", &SliderView::_text);
}

SliderView& SliderView::Create() {
    return InternalResources::CreateFromResource<SliderView>("Controls/SliderView");
}

engine::Slider& SliderView::Slider() const {
    engine::Slider* slider = _slider.Get();
    if (slider == nullptr) {
        throw engine::InvalidOperationError("The console's slider view has no slider.");
    }
    return *slider;
}

void SliderView::SetValueViewWidth(float width) {
    _valueViewWidth = width;
    PlaceValueView();
}

void SliderView::SetValueViewVisible(bool visible) {
    // The width is left alone, so showing the text again restores it, including a width set while
    // it was hidden.
    _valueViewVisible = visible;
    PlaceValueView();
}

void SliderView::HandleCreated() {
    if (engine::Text* text = _text.Get()) {
        // The width laid out in the template replaces the default, which remains only when there
        // is no text.
        _valueViewWidth = text->GetComponent<engine::RectTransform>()->GetRect().width;
    }
}

void SliderView::PlaceValueView() {
    // A visible text of width 80 moves the slider's right offset to -80 and fills that strip;
    // hidden, both use 0.
    const float width = _valueViewVisible ? _valueViewWidth : 0.0f;
    if (engine::Slider* slider = _slider.Get()) {
        auto* rect = slider->GetComponent<engine::RectTransform>();
        rect->SetOffsetMax({-width, rect->OffsetMax().y});
    }
    if (engine::Text* text = _text.Get()) {
        text->GetSceneObject().SetActive(_valueViewVisible);
        text->GetComponent<engine::RectTransform>()->SetInsetAndSizeFromParentEdge(engine::RectEdge::Right, 0.0f,
                                                                                   width);
    }
}

} // namespace vantor::devconsole
