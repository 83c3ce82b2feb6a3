/*
 * Ties a canvas text field to a typed value in both directions. Typed characters pass the
 * validator, then each text change is parsed, stored and announced with ValueChanged; the end of
 * the edit tidies the text and raises EndEdit if something parsed. Values set by code are written
 * to the control while a flag mutes its notifications, so the two directions do not feed each
 * other. The conversions come from TSelf, resolved at compile time.
 */
#pragma once

#include <string>

#include "devconsole/IConsoleInteractableWidget.h"
#include "devconsole/IConsoleWidget.h"
#include "devconsole/widgets/LayoutApi.h"
#include "devconsole/widgets/LayoutElementAccess.h"
#include "devconsole/widgets/input/ITextInputValidator.h"
#include "devconsole/widgets/input/InputFieldBase.h"
#include "devconsole/widgets/input/InputFieldView.h"
#include "engine/canvas/InputField.h"

namespace vantor::devconsole {

/// A console text field over one value. `TSelf` converts, as statics (so that construction may use them):
/// `TryConvertStringToValue(text, value)` and `ConvertValueToString(value)`, and may say with a static
/// `KeepsTypedText(text)` that a text parsed while typing stays as typed until the edit ends. Otherwise every
/// keystroke that parses rewrites the text in the value's own form (007 becomes 7). Text that does not parse stays
/// in the control and leaves the value alone. A plain widget, owned by its container. Main thread only.
template <class TSelf, class TValue>
class SingleValueInputField : public InputFieldBase<TSelf, TValue>,
                              public virtual IConsoleWidget,
                              public IConsoleInteractableWidget,
                              public ILayoutWidthApi,
                              public ILayoutHeightApi {
    using Base = InputFieldBase<TSelf, TValue>;

public:
    explicit SingleValueInputField(const ITextInputValidator* validator = nullptr)
        : _view(&InputFieldView::CreateView()), _textInputValidator(validator) {
        engine::InputField& control = _view->InputField();
        // Reads the member at each keystroke, so a validator set later takes effect without
        // rewiring. With none, every character passes.
        control.onValidateInput = [this](const std::string& text, std::size_t index, char32_t c) {
            return _textInputValidator != nullptr ? _textInputValidator->ValidateInput(text, index, c) : c;
        };
        control.OnValueChanged.SubscribeFor(this->WidgetLifetime(),
                                            [this](const std::string& text) { OnControlValueChanged(text); });
        control.OnEndEdit.SubscribeFor(this->WidgetLifetime(), [this](const std::string&) { OnControlEndEdit(); });
        // During construction this resolves to the override in this class. It shows the default
        // value, "0" for the number fields, and the muted handlers see no edit.
        SetValue(TValue{}, false);
    }
    ~SingleValueInputField() override {
        // The validation callback captures `this` and, unlike the two subscriptions, is not bound
        // to the widget's lifetime. It has to be removed by hand, or a view that outlives the
        // field would call into a destroyed object.
        if (engine::Ref<InputFieldView>(_view)) {
            _view->InputField().onValidateInput = nullptr;
        }
    }
    SingleValueInputField(const SingleValueInputField&) = delete;
    SingleValueInputField& operator=(const SingleValueInputField&) = delete;

    using Base::SetValue;
    /// Shows the value's text without raising the control's events, then stores it.
    void SetValue(const TValue& value, bool raiseEvent) override {
        // Without the flag, SetText would come back through OnControlValueChanged, which would
        // mark the value as modified by the user. It is lowered before the base raises
        // ValueChanged, so handlers run with the control's events live.
        _dismissInputFieldEvents = true;
        _view->SetText(TSelf::ConvertValueToString(value));
        _dismissInputFieldEvents = false;
        Base::SetValue(value, raiseEvent);
    }

    InputFieldView& View() const { return *_view; }
    const ITextInputValidator* TextInputValidator() const { return _textInputValidator; }
    // The validator is not owned and must outlive its use here. Text already in the field is not
    // checked again.
    TSelf& SetTextInputValidator(const ITextInputValidator* validator) {
        _textInputValidator = validator;
        return this->Self();
    }

    engine::RectTransform& GetRectTransform() const override { return _view->GetRectTransform(); }
    bool Visible() const override { return _view->Visible(); }
    void SetVisible(bool visible) override { _view->SetVisible(visible); }
    bool Interactable() const override { return _view->InputField().Interactable(); }
    void SetInteractable(bool interactable) override { _view->InputField().SetInteractable(interactable); }

    // The size accessors keep no state: each passes the matching LayoutElement member function to
    // Get or Set, which apply it to the view's layout element.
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

private:
    static bool TextStaysAsTyped(const std::string& text) {
        // A TSelf without KeepsTypedText, such as IntInputField, still compiles and has its text
        // rewritten after every keystroke that parses.
        if constexpr (requires { TSelf::KeepsTypedText(text); }) {
            return TSelf::KeepsTypedText(text);
        } else {
            return false;
        }
    }

    // Typing 1,05 into a float field runs as follows: "1" stores 1, "1," does not parse and
    // changes nothing, "1,0" stores 1 again and "1,05" stores 1.05. That raises ValueChanged three
    // times, since equal values are not filtered out.
    void OnControlValueChanged(const std::string& text) {
        if (_dismissInputFieldEvents) {
            return;
        }
        TValue parsed{};
        if (!TSelf::TryConvertStringToValue(text, parsed)) {
            return;
        }
        // Set before the event, so that an edit ended from inside a ValueChanged handler still
        // raises EndEdit.
        _valueModified = true;
        if (TextStaysAsTyped(text)) {
            // The qualified call skips the override and so leaves the text alone; rewriting "1,0"
            // as "1" would make 1,05 impossible to type.
            Base::SetValue(parsed, true);
        } else {
            SetValue(parsed, true);
        }
    }

    void OnControlEndEdit() {
        if (_dismissInputFieldEvents) {
            return;
        }
        // Brings the kept text into the value's own form, quietly: "1,50" becomes "1.5", and an
        // unfinished "1." falls back to the stored 1.
        if (TextStaysAsTyped(_view->Text())) {
            SetValue(this->Value(), false);
        }
        if (_valueModified) {
            // Lowered before raising, so a handler that causes another end of edit does not raise
            // EndEdit twice for the same change.
            _valueModified = false;
            this->EndEdit.Raise(this->Self());
        }
    }

    float Get(LayoutElementAccess::Getter getter) const {
        return LayoutElementAccess::Get(_view->LayoutElement(), getter);
    }
    void Set(LayoutElementAccess::Setter setter, float value) {
        LayoutElementAccess::Set(_view->LayoutElement(), setter, value);
    }

    InputFieldView* _view; // a component of the console's view, which outlives every plain widget
    // True once a keystroke of the current edit has parsed; values set by code leave it unchanged.
    bool _valueModified = false;
    bool _dismissInputFieldEvents = false;
    const ITextInputValidator* _textInputValidator;
};

} // namespace vantor::devconsole
