#include "ui/images/RectHoleImage.h"

#include <algorithm>
#include <array>

#include "engine/canvas/RectTransform.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace quillora::ui {
namespace {

engine::Rect Grown(const engine::Rect& rect, float by) {
    return engine::Rect::MinMaxRect(rect.XMin() - by, rect.YMin() - by, rect.XMax() + by, rect.YMax() + by);
}

struct HolePoint {
    float x, y, u, v;
};

// Each side: the outer band from the rectangle to the margin (two triangles), then the soft band from the margin
// to the hole (four), indices into the vertex list as (a0, a1, a2, a3, b0, b1, b2, b3).
constexpr std::array<std::array<int, 8>, 4> Sides{{{0, 1, 2, 3, 15, 16, 17, 18},
                                                   {15, 16, 17, 19, 10, 11, 12, 14},
                                                   {10, 11, 12, 13, 5, 6, 7, 9},
                                                   {5, 6, 7, 8, 0, 1, 2, 4}}};

} // namespace

void RectHoleImage::Describe(engine::TypeBuilder<RectHoleImage>& type) {
    type.Base<BaseSpriteImage>();
    type.Property(
        "_rect",
        [](const RectHoleImage& image) {
            return engine::Vector4{image._rect.x, image._rect.y, image._rect.width, image._rect.height};
        },
        [](RectHoleImage& image, engine::Vector4 rect) { image.SetFocusedRect({rect.x, rect.y, rect.z, rect.w}); });
    type.Property("_margin", &RectHoleImage::Margin, &RectHoleImage::SetMargin);
    type.Property("_padding", &RectHoleImage::Padding, &RectHoleImage::SetPadding);
    type.Property("_rectLerp", &RectHoleImage::RectLerp, &RectHoleImage::SetRectLerp);
}

void RectHoleImage::SetFocusedRect(const engine::Rect& rect) {
    _rect = rect;
    SetVerticesDirty();
}

void RectHoleImage::SetFocusedRectCenter(const engine::Vector2& center) {
    _rect.SetCenter(center);
    SetVerticesDirty();
}

void RectHoleImage::SetFocusedRectSize(const engine::Vector2& size) {
    _rect.width = size.x;
    _rect.height = size.y;
    SetVerticesDirty();
}

void RectHoleImage::SetMargin(float margin) {
    _margin = margin;
    SetVerticesDirty();
}

void RectHoleImage::SetPadding(float padding) {
    _padding = padding;
    SetVerticesDirty();
}

void RectHoleImage::SetRectLerp(float value) {
    _rectLerp = value;
    SetVerticesDirty();
}

engine::Rect RectHoleImage::PaddingRect() const {
    return Grown(_rect, -_padding);
}

engine::Rect RectHoleImage::MarnigRect() const {
    return Grown(_rect, _margin);
}

engine::Tween RectHoleImage::DoLerpRect(float value, float duration) {
    return engine::Tweens::To(
        *this, [this] { return _rectLerp; }, [this](float lerp) { SetRectLerp(lerp); }, value, duration);
}

void RectHoleImage::PopulateMesh(engine::VertexHelper& mesh) {
    mesh.Clear();
    const engine::Rect own = GetRectTransform().GetRect();
    const float t = engine::Clamp01(_rectLerp);
    const engine::Rect lerped(engine::LerpUnclamped(own.x, _rect.x, t), engine::LerpUnclamped(own.y, _rect.y, t),
                              engine::LerpUnclamped(own.width, _rect.width, t),
                              engine::LerpUnclamped(own.height, _rect.height, t));
    // Padding past half the hole would turn it inside out.
    const float padding = std::min({_padding, lerped.height / 2.0f, lerped.width / 2.0f});
    const engine::Rect hole = Grown(lerped, -padding);
    const engine::Rect band = Grown(lerped, _margin);
    const engine::Vector4 outer = GetOuterUvRect(true);
    const std::array<HolePoint, 20> points{{
        {own.XMin(), own.YMin(), 0.0f, 0.0f},   {band.XMin(), band.YMin(), 0.0f, 0.0f},
        {hole.XMin(), hole.YMin(), 0.5f, 0.5f}, {hole.XMin(), band.YMin(), 0.5f, 0.0f},
        {band.XMin(), hole.YMin(), 0.0f, 0.5f}, {own.XMin(), own.YMax(), 0.0f, 1.0f},
        {band.XMin(), band.YMax(), 0.0f, 1.0f}, {hole.XMin(), hole.YMax(), 0.5f, 0.5f},
        {band.XMin(), hole.YMax(), 0.0f, 0.5f}, {hole.XMin(), band.YMax(), 0.5f, 1.0f},
        {own.XMax(), own.YMax(), 1.0f, 1.0f},   {band.XMax(), band.YMax(), 1.0f, 1.0f},
        {hole.XMax(), hole.YMax(), 0.5f, 0.5f}, {hole.XMax(), band.YMax(), 0.5f, 1.0f},
        {band.XMax(), hole.YMax(), 1.0f, 0.5f}, {own.XMax(), own.YMin(), 1.0f, 0.0f},
        {band.XMax(), band.YMin(), 1.0f, 0.0f}, {hole.XMax(), hole.YMin(), 0.5f, 0.5f},
        {hole.XMax(), band.YMin(), 0.5f, 0.0f}, {band.XMax(), hole.YMin(), 1.0f, 0.5f},
    }};
    for (const HolePoint& point : points) {
        AddVertex(mesh, point.x, point.y, GetAbsoluteUvFromRelated({point.u, point.v}, outer));
    }
    for (const auto& side : Sides) {
        const int a0 = side[0], a1 = side[1], a2 = side[2], a3 = side[3];
        const int b0 = side[4], b1 = side[5], b2 = side[6], b3 = side[7];
        mesh.AddTriangle(a0, b1, a1);
        mesh.AddTriangle(b1, a0, b0);
        mesh.AddTriangle(a1, a3, a2);
        mesh.AddTriangle(b1, b2, b3);
        mesh.AddTriangle(a3, b2, a2);
        mesh.AddTriangle(b2, a3, b3);
    }
}

} // namespace quillora::ui
