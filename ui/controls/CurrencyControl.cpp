/*
 * Shows one currency's amount and switches the sorting order of its nested canvas. `Init` and
 * later updates both pass through `SetValueTo`, which either writes the number or hands the count
 * to the value text.
 */
#include "ui/controls/CurrencyControl.h"

#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/buildinfo/ICurrency.h"
#include "ui/controls/UIIntTextValue.h"

namespace quillora::ui {

void CurrencyControl::Describe(engine::TypeBuilder<CurrencyControl>& type) {
    type.Field("_icon", &CurrencyControl::_icon);
    type.Field("_value", &CurrencyControl::_value);
    type.Field("_root", &CurrencyControl::_root);
    type.Field("_childCanvas", &CurrencyControl::_childCanvas);
    type.Field("_defaultSorting", &CurrencyControl::_defaultSorting);
    type.Field("_onTopSorting", &CurrencyControl::_onTopSorting);
}

void CurrencyControl::HandleCreated() {
    _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

// The path is kept even when no value text is wired; the default duration of 0 makes the first
// amount appear without counting.
void CurrencyControl::Init(const ICurrency& currency, int value) {
    // The icon's picture follows the path; the image shows it once sprites reach the canvas.
    _iconPath = currency.Icon();
    SetValueTo(value);
}

void CurrencyControl::SetValueTo(int value, float duration) {
    // An amount that arrives before a value text is wired is dropped, not remembered, so it has to
    // be sent again after `SetValueText`.
    if (!_value) {
        return;
    }
    // `denorm_min` is the smallest positive float, so zero and negative durations write at once
    // and any ordinary positive one, even 0.01, animates.
    if (duration < std::numeric_limits<float>::denorm_min()) {
        _value->SetValue(value);
    } else {
        _value->AnimateTo(value, duration);
    }
}

void CurrencyControl::SetOnTop(bool onTop) {
    if (_childCanvas) {
        _childCanvas->SetSortingOrder(onTop ? _onTopSorting : _defaultSorting);
    }
}

void CurrencyControl::SetValueText(UIIntTextValue* value) {
    _value = engine::Ref<UIIntTextValue>(value);
}

void CurrencyControl::SetChildCanvas(engine::Canvas* canvas) {
    _childCanvas = engine::Ref<engine::Canvas>(canvas);
}

} // namespace quillora::ui
