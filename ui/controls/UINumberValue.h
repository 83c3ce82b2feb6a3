#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "toolkit/formatting/AANotationNumberFormatter.h"
#include "toolkit/formatting/SINumberFormatter.h"
#include "ui/controls/NumberFormatterType.h"
#include "ui/controls/UITextValue.h"

namespace quillora::ui {

/// A value text whose number may be shortened by a formatter, chosen by `Formatter` on first use after each change
/// (`None` and `Custom` without a formatter: plain decimal text). Main thread only.
template <class T>
class UINumberValue : public UITextValue<T> {
public:
    /// Stored under "_formatterType" and "_fractionalDigits" (1 by default).
    static void Describe(engine::TypeBuilder<UINumberValue>& type) {
        type.template Base<UITextValue<T>>();
        type.Field("_formatterType", &UINumberValue::_formatterType);
        type.Field("_fractionalDigits", &UINumberValue::_fractionalDigits);
    }

    NumberFormatterType Formatter() const { return _formatterType; }
    /// Stores the type, forgets the formatter in use and redraws.
    void SetFormatter(NumberFormatterType type) {
        _formatterType = type;
        _formatter.reset();
        this->Redraw();
    }
    const std::shared_ptr<const BaseNumberFormatter>& CustomFormatter() const { return _formatter; }
    /// Uses `formatter` (type `Custom`) and redraws.
    void SetCustomFormatter(std::shared_ptr<const BaseNumberFormatter> formatter) {
        _formatter = std::move(formatter);
        _formatterType = NumberFormatterType::Custom;
        this->Redraw();
    }
    int FractionalDigits() const { return _fractionalDigits; }
    /// Negative values are taken as 0; redraws.
    void SetFractionalDigits(int digits) {
        _fractionalDigits = std::max(0, digits);
        this->Redraw();
    }

    /// The formatter's text when there is one, else the base text. A type without a formatter of its own throws
    /// `engine::NotSupportedError`.
    std::string FormatValue(T value) const override {
        if (const BaseNumberFormatter* formatter = ResolveFormatter()) {
            return formatter->FormatNumber(value, _fractionalDigits);
        }
        return UITextValue<T>::FormatValue(value);
    }

private:
    const BaseNumberFormatter* ResolveFormatter() const {
        if (_formatter) {
            return _formatter.get();
        }
        switch (_formatterType) {
        case NumberFormatterType::None:
        case NumberFormatterType::Custom:
            return nullptr;
        case NumberFormatterType::SI:
            _formatter = std::make_shared<SINumberFormatter>();
            return _formatter.get();
        case NumberFormatterType::AANotation:
            // The shared default lives for the run; the pointer only refers to it.
            _formatter = std::shared_ptr<const BaseNumberFormatter>(std::shared_ptr<void>(),
                                                                    &AANotationNumberFormatter::Default());
            return _formatter.get();
        }
        throw engine::NotSupportedError("The number formatter type " +
                                        std::to_string(static_cast<int>(_formatterType)) + " is not implemented.");
    }

    NumberFormatterType _formatterType = NumberFormatterType::None;
    int _fractionalDigits = 1;
    mutable std::shared_ptr<const BaseNumberFormatter> _formatter;
};

} // namespace quillora::ui
