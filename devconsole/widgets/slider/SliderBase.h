/*
 * Keeps three things in step: the typed value, the engine's float control and the value text. A
 * value set by code goes through SetValue to the control and the text without raising an event. A
 * change reported by the control comes in through OnControlValueChanged, is converted by TSelf,
 * and takes the same path with the event raised at its end. Range, visibility and layout sizes are
 * not stored here but read from and written to the view.
 */
#pragma once

#include <functional>

#include "devconsole/IConsoleInteractableWidget.h"
#include "devconsole/IConsoleWidget.h"
#include "devconsole/widgets/LayoutApi.h"
#include "devconsole/widgets/LayoutElementAccess.h"
#include "devconsole/widgets/slider/SliderView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"

namespace vantor::devconsole {

/// A console slider with its value as text at its right end. `TSelf` converts, as statics (so that construction
/// may use them): `ConvertFloatToValue`, `ConvertValueToFloat` and `ConvertValueToString`. `Value` and the text hold
/// what was set even when the control clamps it; every change the control reports by itself (a drag, a new range
/// that clamps it) becomes the value and raises `ValueChanged`. A plain widget, owned by its container.
/// Main thread only.
template <class TSelf, class TValue>
class SliderBase : public virtual IConsoleWidget,
                   public IConsoleInteractableWidget,
                   public ILayoutWidthApi,
                   public ILayoutHeightApi {
public:
    // Declared before _lifetime and so destroyed after it: the event still exists while the
    // lifetime that its handlers are tied to ends.
    engine::Event<TSelf&> ValueChanged;

    SliderBase() : _view(&SliderView::Create()) {
        engine::Slider& control = _view->Slider();
        // The handler captures this, so the subscription is tied to _lifetime and the widget can
        // be neither copied nor moved.
        control.OnValueChanged.SubscribeFor(_lifetime, [this](float value) { OnControlValueChanged(value); });
        // Starts from whatever the view's control holds, so Value agrees with the control before
        // anyone sets it.
        _value = TSelf::ConvertFloatToValue(control.Value());
    }
    ~SliderBase() override = default;
    SliderBase(const SliderBase&) = delete;
    SliderBase& operator=(const SliderBase&) = delete;

    SliderView& View() const { return *_view; }
    const TValue& Value() const { return _value; }
    TSelf& SetValue(const TValue& value) {
        SetValue(value, false);
        return Self();
    }
    TValue MinValue() const { return TSelf::ConvertFloatToValue(_view->Slider().MinValue()); }
    TSelf& SetMinValue(const TValue& value) {
        // The dismiss flag is not set here, so a clamp reported by the control replaces the value
        // and raises ValueChanged. Set the range before the value if the value must survive as
        // given.
        _view->Slider().SetMinValue(TSelf::ConvertValueToFloat(value));
        return Self();
    }
    TValue MaxValue() const { return TSelf::ConvertFloatToValue(_view->Slider().MaxValue()); }
    TSelf& SetMaxValue(const TValue& value) {
        _view->Slider().SetMaxValue(TSelf::ConvertValueToFloat(value));
        return Self();
    }
    bool ValueViewVisible() const { return _view->ValueViewVisible(); }
    TSelf& SetValueViewVisible(bool visible) {
        _view->SetValueViewVisible(visible);
        return Self();
    }
    float ValueViewWidth() const { return _view->ValueViewWidth(); }
    TSelf& SetValueViewWidth(float width) {
        _view->SetValueViewWidth(width);
        return Self();
    }
    TSelf& AddValueChangedHandler(std::function<void(TSelf&)> handler) {
        ValueChanged.SubscribeFor(_lifetime, std::move(handler));
        return Self();
    }

    engine::RectTransform& GetRectTransform() const override { return _view->GetRectTransform(); }
    bool Visible() const override { return _view->Visible(); }
    void SetVisible(bool visible) override { _view->SetVisible(visible); }
    // Interactability belongs to the control alone, whereas visibility applies to the whole view,
    // value text included.
    bool Interactable() const override { return _view->Slider().Interactable(); }
    void SetInteractable(bool interactable) override { _view->Slider().SetInteractable(interactable); }

    float MinWidth() const override { return Get(&engine::LayoutElement::MinWidth); }
    void SetMinWidth(float v) override { Set(&engine::LayoutElement::SetMinWidth, v); }
    float PreferredWidth() const override { return Get(&engine::LayoutElement::PreferredWidth); }
    void SetPreferredWidth(float v) override { Set(&engine::LayoutElement::SetPreferredWidth, v); }
    float FlexibleWidth() const override { return Get(&engine::LayoutElement::FlexibleWidth); }
    void SetFlexibleWidth(float v) override { Set(&engine::LayoutElement::SetFlexibleWidth, v); }
    float MinHeight() const override { return Get(&engine::LayoutElement::MinHeight); }
    void SetMinHeight(float v) override { Set(&engine::LayoutElement::SetMinHeight, v); }
    float PreferredHeight() const override { return Get(&engine::LayoutElement::PreferredHeight); }
    void SetPreferredHeight(float v) override { Set(&engine::LayoutElement::SetPreferredHeight, v); }
    float FlexibleHeight() const override { return Get(&engine::LayoutElement::FlexibleHeight); }
    void SetFlexibleHeight(float v) override { Set(&engine::LayoutElement::SetFlexibleHeight, v); }

protected:
    // Valid only while TSelf is the very class that derives from this instantiation, as
    // FloatSlider and IntSlider do.
    TSelf& Self() { return static_cast<TSelf&>(*this); }

    void SetValue(const TValue& value, bool raiseEvent) {
        _value = value;
        // Drops any report that comes back while the control is being written. With a range of 0
        // to 10, setting 15 keeps 15 as value and text; a report of the clamped 10 would otherwise
        // overwrite both.
        _dismissSliderEvents = true;
        _view->Slider().SetValueWithoutNotify(TSelf::ConvertValueToFloat(value));
        if (engine::Text* text = _view->Text()) {
            text->SetText(TSelf::ConvertValueToString(value));
        }
        _dismissSliderEvents = false;
        // Raised last, when value, control and text are updated and the flag is down, so a handler
        // sees the new state and may call SetValue itself; the public overload raises no further
        // event.
        if (raiseEvent) {
            ValueChanged.Raise(Self());
        }
    }

private:
    void OnControlValueChanged(float value) {
        if (!_dismissSliderEvents) {
            // Writes the converted value back to the control as well. An int slider with whole
            // steps off that reports 2.7 stores 2, shows "2" and sets the control to 2.
            SetValue(TSelf::ConvertFloatToValue(value), true);
        }
    }

    // Get and Set serve all six layout sizes; the member pointer passed in picks which one.
    float Get(LayoutElementAccess::Getter getter) const {
        return LayoutElementAccess::Get(_view->LayoutElement(), getter);
    }
    void Set(LayoutElementAccess::Setter setter, float value) {
        LayoutElementAccess::Set(_view->LayoutElement(), setter, value);
    }

    engine::Lifetime _lifetime;
    SliderView* _view; // a component of the console's view, which outlives every plain widget
    TValue _value{};
    bool _dismissSliderEvents = false;
};

} // namespace vantor::devconsole
