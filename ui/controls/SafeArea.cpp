/*
 * Stretches a rectangle over its parent and insets its sides by the screen's unsafe margins. The
 * creation, start, enable and resize hooks lead to `Fit` when their flag is set in
 * `_layoutTrigger`. `Fit` finds the canvas and the rectangle on first need and keeps them. Its own
 * writes can set off the resize hook again, so a lock turns nested calls away.
 */
#include "ui/controls/SafeArea.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/platform/Screen.h"

namespace quillora::ui {
namespace {

constexpr float SamePlaceEpsilon = 1e-10f;

bool SamePlace(const engine::Vector2& a, const engine::Vector2& b) {
    // Compares squared lengths, so 1e-10 means points closer than 0.00001 units.
    return (a - b).SqrMagnitude() < SamePlaceEpsilon;
}

/// An inset narrowed by the side's expansion, but never past the edge.
float Narrowed(float inset, float expand) {
    // An inset of 30 with an expansion of 10 gives 20, and with 50 it gives 0. A zero or negative
    // inset is returned unchanged, so expansion has no effect on a side without a margin.
    return inset > 0.0f ? std::max(0.0f, inset - expand) : inset;
}

} // namespace

void DescribeEnum(engine::EnumBuilder<LayoutTrigger>& type) {
    type.Value("None", LayoutTrigger::None)
        .Value("Created", LayoutTrigger::Created)
        .Value("Started", LayoutTrigger::Started)
        .Value("Enabled", LayoutTrigger::Enabled)
        .Value("DimensionsChanged", LayoutTrigger::DimensionsChanged);
}

void RectOffset::Describe(engine::TypeBuilder<RectOffset>& type) {
    type.Field("left", &RectOffset::left);
    type.Field("right", &RectOffset::right);
    type.Field("top", &RectOffset::top);
    type.Field("bottom", &RectOffset::bottom);
}

void SafeArea::Describe(engine::TypeBuilder<SafeArea>& type) {
    type.Field("_layoutTrigger", &SafeArea::_layoutTrigger);
    type.Field("_expandArea", &SafeArea::_expandArea);
}

void SafeArea::Fit() {
    if (_layoutLocked || !IsActiveAndEnabled()) {
        return;
    }
    if (!_canvas) {
        _canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>(true));
    }
    if (!_canvas) {
        engine::Log::Error("Cannot find canvas in parent.");
        return;
    }
    if (!_rectTransform) {
        _rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    }
    if (!_rectTransform) {
        return;
    }
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    const engine::PixelRect safe = engine::Screen::SafeArea();
    // Pixels over the canvas's scale are canvas units: a notch of 90 pixels on a canvas scaled by 0.5 needs 180.
    const float scale = _canvas->ScaleFactor() > 0.0f ? _canvas->ScaleFactor() : 1.0f;
    const float left = Narrowed(static_cast<float>(safe.x) / scale, _expandArea.left);
    const float bottom = Narrowed(static_cast<float>(safe.y) / scale, _expandArea.bottom);
    // The far margins are what remains beyond the safe rectangle: on a screen 2400 pixels wide
    // with the safe part from 90 to 2310, 90 pixels are left, or 180 units at a scale of 0.5.
    const float right = Narrowed((width - static_cast<float>(safe.x + safe.width)) / scale, _expandArea.right);
    const float top = Narrowed((height - static_cast<float>(safe.y + safe.height)) / scale, _expandArea.top);

    engine::RectTransform& rect = *_rectTransform;
    const engine::Vector2 offsetMin{left, bottom};
    // Upper offsets count from the parent's top right corner, so insets there are negative: right
    // 20 and top 40 become (-20, -40).
    const engine::Vector2 offsetMax{-right, -top};
    // Skipping the writes when everything is in place avoids setting off more resize notices.
    if (SamePlace(rect.AnchorMin(), engine::Vector2::Zero()) && SamePlace(rect.AnchorMax(), engine::Vector2::One()) &&
        SamePlace(rect.OffsetMin(), offsetMin) && SamePlace(rect.OffsetMax(), offsetMax)) {
        return;
    }
    // The four setters pass through half-finished layouts; a resize notice from one of them must
    // not start another fit.
    _layoutLocked = true;
    rect.SetAnchorMin(engine::Vector2::Zero());
    rect.SetAnchorMax(engine::Vector2::One());
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    _layoutLocked = false;
}

void SafeArea::HandleRectTransformDimensionsChanged() {
    if (Triggers(LayoutTrigger::DimensionsChanged)) {
        Fit();
    }
}

void SafeArea::HandleCreated() {
    if (Triggers(LayoutTrigger::Created)) {
        Fit();
    }
}

void SafeArea::HandleStarted() {
    // Off by default: 13 is 1 + 4 + 8, and the bit for `Started` is 2.
    if (Triggers(LayoutTrigger::Started)) {
        Fit();
    }
}

void SafeArea::HandleEnabled() {
    if (Triggers(LayoutTrigger::Enabled)) {
        Fit();
    }
}

void SafeArea::HandleDisabled() {
    // The offsets stay as they are; the layout is just asked to rebuild. The reference is null if
    // no fit got as far as looking it up.
    if (_rectTransform) {
        engine::LayoutRebuilder::MarkLayoutForRebuild(*_rectTransform);
    }
}

} // namespace quillora::ui
