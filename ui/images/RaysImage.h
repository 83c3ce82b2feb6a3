#pragma once

#include "engine/core/types/EnumDescription.h"
#include "ui/images/BaseSpriteImage.h"

namespace quillora::ui {

/// How a sunburst is cut into triangles: `Default` draws each ray as a quadrilateral out of a fan, `Muddy` makes
/// every triangle meet the centre.
enum class RaysImageMode : int { Default = 0, Muddy = 1 };

void DescribeEnum(engine::EnumBuilder<RaysImageMode>& type);

/// A sunburst of `RaysCount` rays, `RayWidth` wide at their tips on a circle of half the rectangle's smaller side,
/// rising from a disc of `InnerRadius`, centred on the pivot. At least 2 rays: fewer are raised to 2 with a warning.
class RaysImage final : public BaseSpriteImage {
public:
    /// Stored under "_raysCount", "_rayWidth", "_innerRadius", "_mode" and "_fillCenter".
    static void Describe(engine::TypeBuilder<RaysImage>& type);

    RaysImageMode Mode() const { return _mode; }
    void SetMode(RaysImageMode mode);
    int RaysCount() const { return _raysCount; }
    void SetRaysCount(int count);
    float RayWidth() const { return _rayWidth; }
    void SetRayWidth(float width);
    float InnerRadius() const { return _innerRadius; }
    void SetInnerRadius(float radius);
    void SetFillCenter(bool fill);
    /// Half the smaller of the rectangle's width and height.
    float GetOuterRadius() const;

protected:
    void PopulateMesh(engine::VertexHelper& mesh) override;

private:
    int AddInnerPoint(engine::VertexHelper& mesh, float angle, float outerRadius) const;

    int _raysCount = 6;
    float _rayWidth = 10.0f;
    float _innerRadius = 20.0f;
    RaysImageMode _mode = RaysImageMode::Default;
    bool _fillCenter = false;
};

} // namespace quillora::ui
