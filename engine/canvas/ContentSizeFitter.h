#pragma once

#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/IRectTransformListener.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

/// What a fitter sizes an axis to.
enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

/// Sizes its own rectangle to what its content asks for (a text's or a layout group's minimum or preferred size),
/// per axis, keeping the anchors.
class ContentSizeFitter final : public Component, public ILayoutSelfController, public IRectTransformListener {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void HandleRectTransformDimensionsChanged() override { SetDirty(); }

protected:
    void HandleEnabled() override { SetDirty(); }
    void HandleDisabled() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

void DescribeEnum(EnumBuilder<FitMode>& type);

} // namespace engine
