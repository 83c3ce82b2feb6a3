/*
 * Builds a star of rays around the local origin from one centre vertex, inner points midway
 * between neighbouring rays, and two tip vertices per ray. The setters mark the vertices dirty on
 * a real change, and `PopulateMesh` then rebuilds the whole mesh from the fields. The mode decides
 * both how the triangles join these points and which part of the sprite the inner points sample.
 */
#include "ui/images/RaysImage.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/types/TypeBuilder.h"

namespace quillora::ui {
namespace {

constexpr int MinimumRays = 2;
constexpr float TwoPi = 2.0f * engine::Pi;

// Keeps the coordinate inside the sprite, for example when the inner radius exceeds the outer one.
engine::Vector2 ClampedUv(float u, float v) {
    return {engine::Clamp01(u), engine::Clamp01(v)};
}

} // namespace

void DescribeEnum(engine::EnumBuilder<RaysImageMode>& type) {
    type.Value("Default", RaysImageMode::Default).Value("Muddy", RaysImageMode::Muddy);
}

void RaysImage::Describe(engine::TypeBuilder<RaysImage>& type) {
    type.Base<BaseSpriteImage>();
    type.Field("_raysCount", &RaysImage::_raysCount);
    type.Field("_rayWidth", &RaysImage::_rayWidth);
    type.Field("_innerRadius", &RaysImage::_innerRadius);
    type.Field("_mode", &RaysImage::_mode);
    type.Field("_fillCenter", &RaysImage::_fillCenter);
}

void RaysImage::SetMode(RaysImageMode mode) {
    if (mode != _mode) {
        _mode = mode;
        SetVerticesDirty();
    }
}

void RaysImage::SetRaysCount(int count) {
    if (count != _raysCount) {
        _raysCount = count;
        SetVerticesDirty();
    }
}

void RaysImage::SetRayWidth(float width) {
    if (width != _rayWidth) {
        _rayWidth = width;
        SetVerticesDirty();
    }
}

void RaysImage::SetInnerRadius(float radius) {
    if (radius != _innerRadius) {
        _innerRadius = radius;
        SetVerticesDirty();
    }
}

// Changes texture coordinates only, and only outside `Muddy` mode; the triangles stay the same.
void RaysImage::SetFillCenter(bool fill) {
    if (fill != _fillCenter) {
        _fillCenter = fill;
        SetVerticesDirty();
    }
}

float RaysImage::GetOuterRadius() const {
    const engine::Rect rect = GetRectTransform().GetRect();
    // The shorter side decides: a 200 by 100 rectangle gives 50.
    return std::min(rect.width, rect.height) / 2.0f;
}

int RaysImage::AddInnerPoint(engine::VertexHelper& mesh, float angle, float outerRadius) const {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    engine::Vector2 uv;
    // Samples the sprite's rim in this direction, whatever the inner radius is.
    if (_mode == RaysImageMode::Muddy) {
        uv = ClampedUv((c + 1.0f) / 2.0f, (s + 1.0f) / 2.0f);
    } else if (_fillCenter) {
        // Matches the centre vertex, so the whole inner polygon takes the colour at the sprite's
        // middle.
        uv = {0.5f, 0.5f};
    } else {
        // Places the point in proportion: inner 25 of outer 50 at angle 0 gives u = (0.5 + 1) / 2
        // = 0.75. A zero outer radius avoids the division and samples the middle.
        const float scale = outerRadius != 0.0f ? _innerRadius / outerRadius : 0.0f;
        uv = ClampedUv((c * scale + 1.0f) / 2.0f, (s * scale + 1.0f) / 2.0f);
    }
    AddVertex(mesh, c * _innerRadius, s * _innerRadius, GetAbsoluteUvFromRelated(uv));
    return mesh.CurrentVertCount() - 1;
}

void RaysImage::PopulateMesh(engine::VertexHelper& mesh) {
    mesh.Clear();
    if (_raysCount < MinimumRays) {
        engine::Log::Warning("Wrong number of rays in object '{}'. It must be greater or equal to 2.",
                             GetSceneObject().Name());
        // The raised count is stored, so later rebuilds do not warn again unless a bad count is
        // set anew.
        _raysCount = MinimumRays;
    }
    const int count = _raysCount;
    const float outerRadius = GetOuterRadius();
    const float halfWidth = _rayWidth / 2.0f;
    // Half the angle between two rays: 45 degrees for 4 rays.
    const float halfGap = TwoPi / static_cast<float>(2 * count);
    AddVertex(mesh, 0.0f, 0.0f, GetAbsoluteUvFromRelated({0.5f, 0.5f}));
    const int centre = 0;
    // The inner point just before ray 0, which also closes the star after the last ray.
    const int first = AddInnerPoint(mesh, -halfGap, outerRadius);
    int previous = first;
    for (int i = 0; i < count; ++i) {
        const float angle = TwoPi * static_cast<float>(i) / static_cast<float>(count);
        const float nx = std::cos(angle);
        const float ny = std::sin(angle);
        const engine::Vector2 tipUv = GetAbsoluteUvFromRelated(ClampedUv((nx + 1.0f) / 2.0f, (ny + 1.0f) / 2.0f));
        // (ny, -nx) is the ray's direction turned a quarter clockwise. At angle 0 the tips lie at
        // (outer, -halfWidth) and (outer, halfWidth).
        AddVertex(mesh, nx * outerRadius + ny * halfWidth, ny * outerRadius - nx * halfWidth, tipUv);
        const int tip1 = mesh.CurrentVertCount() - 1;
        AddVertex(mesh, nx * outerRadius - ny * halfWidth, ny * outerRadius + nx * halfWidth, tipUv);
        const int tip2 = mesh.CurrentVertCount() - 1;
        // Reusing the first point avoids a duplicate at the seam: 4 rays need 13 vertices, 1
        // centre, 4 inner and 8 tips.
        const int next = i == count - 1 ? first : AddInnerPoint(mesh, angle + halfGap, outerRadius);
        if (_mode == RaysImageMode::Muddy) {
            // All three triangles fan out from the centre, so the tip colours blend right down to
            // the middle.
            mesh.AddTriangle(centre, previous, tip1);
            mesh.AddTriangle(centre, tip1, tip2);
            mesh.AddTriangle(centre, tip2, next);
        } else {
            // One wedge fills the inner polygon; the next two split the ray's quad from inner
            // points to tips.
            mesh.AddTriangle(centre, previous, next);
            mesh.AddTriangle(previous, tip1, tip2);
            mesh.AddTriangle(previous, tip2, next);
        }
        previous = next;
    }
}

} // namespace quillora::ui
