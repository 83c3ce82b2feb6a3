#pragma once

#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/IRectTransformListener.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

/// How an aspect-ratio fitter keeps its rectangle's shape.
enum class AspectMode {
    None = 0,
    WidthControlsHeight = 1, // the height follows the width
    HeightControlsWidth = 2, // the width follows the height
    FitInParent = 3,         // as large as fits inside the parent, centred
    EnvelopeParent = 4,      // as small as covers the parent, centred
};

/// Keeps its own rectangle at `AspectRatio` (width over height) by the chosen mode.
class AspectRatioFitter final : public Component, public ILayoutSelfController, public IRectTransformListener {
public:
    static void Describe(TypeBuilder<AspectRatioFitter>& type);

    AspectMode GetAspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode mode);
    float AspectRatio() const { return _aspectRatio; }
    /// Values of 0 or less are ignored.
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void HandleRectTransformDimensionsChanged() override { SetDirty(); }

protected:
    void HandleEnabled() override { SetDirty(); }

private:
    void SetDirty();

    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1.0f;
};

void DescribeEnum(EnumBuilder<AspectMode>& type);

} // namespace engine
