/*
 * Shows a count on a badge by means of one routine at a time. Show stops the running slide and
 * starts a new one, which puts the badge at its expanded place, holds it there, eases it left by
 * its own width and deactivates it. Init has to run before the first Show, because the expanded
 * place is read from the layout there.
 */
#include "devconsole/log/OverlayCounter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/async/Routines.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

constexpr float HoldSeconds = 1.0f;
constexpr float EaseSteepness = 10.0f;

void SetShown(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (rect) {
        rect->GetSceneObject().SetActive(shown);
    }
}

} // namespace

void OverlayCounter::Describe(engine::TypeBuilder<OverlayCounter>& type) {
    type.Field("_indicator", &OverlayCounter::_indicator);
    type.Field("_content", &OverlayCounter::_content);
    type.Field("_counterText", &OverlayCounter::_counterText);
}

void OverlayCounter::Init() {
    if (_content) {
        _expandedPosition = _content->AnchoredPosition();
    }
    Clear();
}

void OverlayCounter::Show(int value) {
    // Stopped first, so that two slides never move the badge at once. This happens even when the
    // object is inactive and no new slide follows.
    engine::Routines::Stop(_slide);
    if (GetSceneObject().ActiveInHierarchy()) {
        _slide = engine::Routines::Start(*this, Slide(value));
    }
}

void OverlayCounter::Clear() {
    engine::Routines::Stop(_slide);
    if (_counterText) {
        _counterText->SetText({});
    }
    if (_content) {
        _content->SetAnchoredPosition(CollapsedPosition());
    }
    SetShown(_indicator, false);
    SetShown(_content, false);
}

bool OverlayCounter::IndicatorShown() const {
    return _indicator && _indicator->GetSceneObject().ActiveSelf();
}

bool OverlayCounter::ContentShown() const {
    return _content && _content->GetSceneObject().ActiveSelf();
}

engine::Vector2 OverlayCounter::CollapsedPosition() const {
    // The width may depend on text that was just set, so the layout is rebuilt before it is read.
    // A badge 80 wide collapses to x = -80 at its usual height. Callers check `_content` first.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
    return {-_content->GetRect().width, _expandedPosition.y};
}

engine::Routine OverlayCounter::Slide(int value) {
    SetShown(_indicator, value > 0);
    SetShown(_content, true);
    if (_counterText) {
        _counterText->SetText(std::to_string(value));
    }
    if (!_content) {
        co_return;
    }
    _content->SetAnchoredPosition(_expandedPosition);
    co_await engine::Routines::RealSeconds(HoldSeconds);
    const engine::Vector2 collapsed = CollapsedPosition();
    float t = 0.0f;
    for (;;) {
        t += engine::Time::UnscaledDeltaTime();
        // With these constants p is 1 - 2^(-20t): 0.5 after 0.05 s and about 0.999 after 0.5 s.
        // The curve only approaches 1, so the loop ends when float rounding makes p exactly 1, at
        // about 1.25 s.
        const float p = std::clamp(1.0f - std::exp2(-EaseSteepness * t / ShowDuration), 0.0f, 1.0f);
        if (p >= 1.0f) {
            break;
        }
        _content->SetAnchoredPosition(_expandedPosition + (collapsed - _expandedPosition) * p);
        co_await engine::Routines::NextFrame();
    }
    _content->SetAnchoredPosition(collapsed);
    SetShown(_content, false);
}

} // namespace vantor::devconsole
