/*
 * Adds sound, haptics and events to the engine button's press and release. Both handlers run the
 * base handling first, then raise their own event, then give feedback. They share `_pressTime`,
 * which the press writes and the release reads to tell a long hold from a tap.
 */
#include "ui/controls/QuillButton.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/audio/AudioLibrary.h"
#include "toolkit/audio/AudioService.h"
#include "toolkit/haptics/HapticService.h"

namespace quillora::ui {

void QuillButton::Describe(engine::TypeBuilder<QuillButton>& type) {
    type.Base<engine::Button>();
    type.Field("_group", &QuillButton::_group);
    type.Field("_muteSfx", &QuillButton::_muteSfx);
    type.Field("_customSfx", &QuillButton::_customSfx);
    DescribeHapticField(type, "_pressDownFeedback", &QuillButton::_pressDownFeedback);
    DescribeHapticField(type, "_goesUpFeedback", &QuillButton::_goesUpFeedback);
}

void QuillButton::HandleCreated() {
    Button::HandleCreated();
    // A group set in the stored fields wins; otherwise one on the same object is used, and if
    // there is none the reference stays empty and the alpha methods fall back.
    if (!_group) {
        _group = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    }
}

void QuillButton::SetFeedbacks(HapticFeedbackType pressDown, HapticFeedbackType goesUp) {
    _pressDownFeedback = pressDown;
    _goesUpFeedback = goesUp;
}

void QuillButton::HandlePointerDown(engine::PointerEventData& data) {
    Button::HandlePointerDown(data);
    PressedDown.Raise(data);
    // Muting silences only the click sound; the event above and the haptic below do not depend on
    // it.
    if (!_muteSfx) {
        PlayClick();
    }
    IHapticService& haptics = HapticService::Instance();
    if (haptics.IsEnabled()) {
        haptics.DoFeedback(_pressDownFeedback);
        // Stamped only while haptics are enabled, so a press made with them off leaves the earlier
        // time in place.
        _pressTime = engine::Time::RealtimeSinceStartup();
    }
}

void QuillButton::HandlePointerUp(engine::PointerEventData& data) {
    Button::HandlePointerUp(data);
    GoesUp.Raise(data);
    IHapticService& haptics = HapticService::Instance();
    // The comparison is strict and in real time, unaffected by time scale: a hold of 0.15 seconds
    // gives no second haptic, one of 0.3 does.
    if (haptics.IsEnabled() && engine::Time::RealtimeSinceStartup() - _pressTime > LongPressSeconds) {
        haptics.DoFeedback(_goesUpFeedback);
    }
}

void QuillButton::PlayClick() const {
    // The clip is chosen at each press, so a path given to `SetCustomSfx` applies from the next
    // click on.
    auto clip = _customSfx.empty() ? AudioLibrary::Instance().DefaultButtonClick()
                                   : engine::SoundLibrary::Shared().Load(_customSfx);
    AudioService::Instance().PlaySfx(std::move(clip));
}

float QuillButton::Alpha() const {
    // Unlike `ProgressBar`, which reads 1 without a group, a button without one reads as fully
    // transparent even though it may be visible.
    return _group ? _group->Alpha() : 0.0f;
}

void QuillButton::SetAlpha(float alpha) {
    if (_group) {
        _group->SetAlpha(alpha);
    }
}

} // namespace quillora::ui
