#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a scaler picks the canvas's scale factor.
enum class ScaleMode {
    ConstantPixelSize = 0,   // the factor is `ScaleFactor` as set
    ScaleWithScreenSize = 1, // the reference resolution fills the screen, blending width and height by `Match`
};

/// How `ScaleWithScreenSize` fits the reference resolution to the screen.
enum class ScreenMatchMode {
    MatchWidthOrHeight = 0, // the screen's width, its height or a blend of both, by `Match`
    Expand = 1,             // the whole reference rectangle shows: the smaller of the two factors
    Shrink = 2,             // the reference rectangle covers the screen: the larger of the two factors
};

/// Sizes a screen-space canvas for the device: with `ScaleWithScreenSize` the interface is laid out for
/// `ReferenceResolution` (1080 x 1920 by default) and scaled so that the screen's width (match 0), its height
/// (match 1) or a logarithmic blend of both fits. Applied by the canvas before it places itself each frame.
class CanvasScaler final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    static constexpr Vector2 DefaultReferenceResolution{1080.0f, 1920.0f};

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    /// With `Expand` or `Shrink`, `MatchWidthOrHeight` is not read.
    ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    /// Components of 0 or less are ignored (the old value stays).
    void SetReferenceResolution(const Vector2& resolution);
    /// 0 matches the width, 1 the height; clamped to [0, 1].
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    /// The factor for `ConstantPixelSize`.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);

    /// The factor for a screen of `screenSize` pixels.
    float ComputeScaleFactor(const Vector2& screenSize) const;
    /// Gives the canvas on the same object the factor for `screenSize`.
    void UpdateScale(const Vector2& screenSize);

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 _referenceResolution = DefaultReferenceResolution;
    float _match = 0.0f;
    float _scaleFactor = 1.0f;
};

void DescribeEnum(EnumBuilder<ScaleMode>& type);
void DescribeEnum(EnumBuilder<ScreenMatchMode>& type);

} // namespace engine
