/*
 * Turns a screen size into a scale factor and hands it to the canvas on the same object. The
 * setters only store values, so a change takes effect at the next UpdateScale. They also keep the
 * reference sides and the fixed factor above zero, which the divisions and logarithms here rely
 * on.
 */
#include "engine/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/core/math/MathUtils.h"

namespace engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Property("_uiScaleMode", &CanvasScaler::UiScaleMode, &CanvasScaler::SetUiScaleMode);
    type.Property("_screenMatchMode", &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode);
    type.Property("_referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution);
    type.Property("_matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
    type.Property("_scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor);
}

void DescribeEnum(EnumBuilder<ScaleMode>& type) {
    type.Value("ConstantPixelSize", ScaleMode::ConstantPixelSize)
        .Value("ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize);
}

void DescribeEnum(EnumBuilder<ScreenMatchMode>& type) {
    type.Value("MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight)
        .Value("Expand", ScreenMatchMode::Expand)
        .Value("Shrink", ScreenMatchMode::Shrink);
}

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    // Each side is judged alone: (0, 800) changes only the height.
    if (resolution.x > 0.0f) {
        _referenceResolution.x = resolution.x;
    }
    if (resolution.y > 0.0f) {
        _referenceResolution.y = resolution.y;
    }
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Clamp01(match);
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (factor > 0.0f) {
        _scaleFactor = factor;
    }
}

float CanvasScaler::ComputeScaleFactor(const Vector2& screenSize) const {
    // A screen with an empty side has no usable logarithm, so the fixed factor serves there too.
    if (_scaleMode == ScaleMode::ConstantPixelSize || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return _scaleFactor;
    }
    // Blending in log space makes halving one side and doubling the other cancel out, whatever the match.
    const float widthScale = std::log2(screenSize.x / _referenceResolution.x);
    const float heightScale = std::log2(screenSize.y / _referenceResolution.y);
    switch (_screenMatchMode) {
    case ScreenMatchMode::Expand:
        // Log2 rises with its argument, so picking the smaller logarithm picks the smaller factor.
        return std::exp2(std::min(widthScale, heightScale));
    case ScreenMatchMode::Shrink:
        return std::exp2(std::max(widthScale, heightScale));
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // With 1080 x 1920 as reference, a 2160 x 1920 screen gives logarithms 1 and 0; a match of 0.5
    // blends them to 0.5, a factor of about 1.41.
    return std::exp2(LerpUnclamped(widthScale, heightScale, _match));
}

void CanvasScaler::UpdateScale(const Vector2& screenSize) {
    if (Canvas* canvas = GetComponent<Canvas>()) {
        canvas->SetScaleFactor(ComputeScaleFactor(screenSize));
    }
}

} // namespace engine
