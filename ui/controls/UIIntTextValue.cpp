/*
 * Counts a shown number towards a target with a tween that writes through `SetValue`, so the text
 * is redrawn as it runs. Each component holds one tween handle, killed before a new count starts.
 */
#include "ui/controls/UIIntTextValue.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace quillora::ui {

void DescribeEnum(engine::EnumBuilder<NumberFormatterType>& type) {
    type.Value("None", NumberFormatterType::None)
        .Value("Custom", NumberFormatterType::Custom)
        .Value("AANotation", NumberFormatterType::AANotation)
        .Value("SI", NumberFormatterType::SI);
}

void UIIntTextValue::Describe(engine::TypeBuilder<UIIntTextValue>& type) {
    type.Base<UINumberValue<int>>();
}

void UIIntTextValue::AnimateTo(int value, float duration) {
    _tween.Kill();
    // The count keeps its fraction here because the value itself is whole: at 3.4 the text shows
    // 3, and the tween still reads 3.4.
    _tweener = static_cast<float>(Value());
    _tween = engine::Tweens::To(
                 *this, [this] { return _tweener; },
                 [this](float shown) {
                     _tweener = shown;
                     // Rounds halves away from zero: 2.5 shows 3 and -2.5 shows -3.
                     SetValue(static_cast<int>(std::lround(shown)));
                 },
                 static_cast<float>(value), duration)
                 .SetEase(engine::Ease::OutQuint)
                 .SetUnscaled(true)
                 .OnComplete([this] { _tween = {}; });
}

void UIIntTextValue::HandleDestroyed() {
    // The tween's callbacks hold `this`, so the count is stopped along with the component.
    _tween.Kill();
}

void UIFloatTextValue::Describe(engine::TypeBuilder<UIFloatTextValue>& type) {
    type.Base<UINumberValue<float>>();
}

void UIFloatTextValue::AnimateTo(float value, float duration) {
    _tween.Kill();
    // The value is a float and holds the fraction itself, so the tween reads it directly.
    _tween = engine::Tweens::To(
                 *this, [this] { return Value(); }, [this](float shown) { SetValue(shown); }, value, duration)
                 .SetEase(engine::Ease::OutQuint)
                 .SetUnscaled(true)
                 .OnComplete([this] { _tween = {}; });
}

void UIFloatTextValue::HandleDestroyed() {
    _tween.Kill();
}

} // namespace quillora::ui
