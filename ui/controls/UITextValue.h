#pragma once

#include <string>
#include <type_traits>

#include "engine/canvas/Text.h"
#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "toolkit/formatting/NumberText.h"

namespace quillora::ui {

/// A text that shows a value between a prefix and a postfix: setting `Value` redraws the text as prefix +
/// `FormatValue(value)` + postfix. T is int or float. Main thread only.
template <class T>
class UITextValue : public engine::Component {
public:
    /// Stored under "_text", "_prefix", "_postfix" and "_value".
    static void Describe(engine::TypeBuilder<UITextValue>& type) {
        type.Field("_text", &UITextValue::_text);
        type.Field("_prefix", &UITextValue::_prefix);
        type.Field("_postfix", &UITextValue::_postfix);
        type.Field("_value", &UITextValue::_value);
    }

    T Value() const { return _value; }
    /// Stores the value and redraws.
    void SetValue(T value) {
        _value = value;
        Redraw();
    }
    engine::Text* GetText() const { return _text.Get(); }
    void SetText(engine::Text* text) { _text = engine::Ref<engine::Text>(text); }
    const std::string& Prefix() const { return _prefix; }
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }
    const std::string& Postfix() const { return _postfix; }
    void SetPostfix(std::string postfix) { _postfix = std::move(postfix); }

    /// The value's own decimal text in the base.
    virtual std::string FormatValue(T value) const {
        if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else {
            return NumberText::General(static_cast<double>(value));
        }
    }

protected:
    /// Writes the text; nothing without a text component.
    void Redraw() {
        if (_text) {
            _text->SetText(_prefix + FormatValue(_value) + _postfix);
        }
    }

private:
    engine::Ref<engine::Text> _text;
    std::string _prefix;
    std::string _postfix;
    T _value{};
};

} // namespace quillora::ui
