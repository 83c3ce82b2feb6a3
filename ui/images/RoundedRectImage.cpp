#include "ui/images/RoundedRectImage.h"

#include <algorithm>
#include <array>

#include "engine/canvas/ISprite.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"

namespace quillora::ui {
namespace {

struct Triangle {
    int a, b, c;
};

// Corner squares, edges and centre, in the order the vertex table below numbers its points.
constexpr std::array<Triangle, 18> Triangles{{{0, 1, 3},
                                              {2, 3, 1},
                                              {3, 2, 4},
                                              {5, 4, 2},
                                              {7, 4, 6},
                                              {5, 6, 4},
                                              {6, 5, 8},
                                              {11, 6, 8},
                                              {10, 11, 9},
                                              {8, 9, 11},
                                              {9, 8, 14},
                                              {15, 14, 8},
                                              {13, 14, 12},
                                              {15, 12, 14},
                                              {1, 12, 2},
                                              {15, 2, 12},
                                              {2, 15, 5},
                                              {8, 5, 15}}};

} // namespace

void RoundedRectImage::Describe(engine::TypeBuilder<RoundedRectImage>& type) {
    type.Base<BaseSpriteImage>();
    type.Field("_isCornersLinked", &RoundedRectImage::_isCornersLinked);
    type.Field("_radius", &RoundedRectImage::_radius);
    type.Field("_leftBottomRadius", &RoundedRectImage::_leftBottomRadius);
    type.Field("_leftTopRadius", &RoundedRectImage::_leftTopRadius);
    type.Field("_rigthTopRadius", &RoundedRectImage::_rigthTopRadius);
    type.Field("_rightBottomRadius", &RoundedRectImage::_rightBottomRadius);
}

void RoundedRectImage::SetIsCornersLinked(bool linked) {
    if (linked != _isCornersLinked) {
        _isCornersLinked = linked;
        SetVerticesDirty();
    }
}

void RoundedRectImage::SetRadius(float radius) {
    radius = std::max(0.0f, radius);
    if (radius == _radius) {
        return;
    }
    _radius = radius;
    if (_isCornersLinked) {
        SetVerticesDirty();
    }
}

float* RoundedRectImage::CornerField(int corner) {
    switch (corner) {
    case LeftBottom:
        return &_leftBottomRadius;
    case RightBottom:
        return &_rightBottomRadius;
    case RightTop:
        return &_rigthTopRadius;
    case LeftTop:
        return &_leftTopRadius;
    default:
        return nullptr;
    }
}

void RoundedRectImage::SetCornerRadius(int corner, float radius) {
    float* field = CornerField(corner);
    radius = std::max(0.0f, radius);
    if (field == nullptr || *field == radius) {
        return;
    }
    *field = radius;
    if (!_isCornersLinked) {
        SetVerticesDirty();
    }
}

float RoundedRectImage::GetRadius(int corner) const {
    if (_isCornersLinked) {
        return _radius;
    }
    switch (corner) {
    case LeftBottom:
        return _leftBottomRadius;
    case RightBottom:
        return _rightBottomRadius;
    case RightTop:
        return _rigthTopRadius;
    case LeftTop:
        return _leftTopRadius;
    default:
        return _radius;
    }
}

void RoundedRectImage::PopulateMesh(engine::VertexHelper& mesh) {
    mesh.Clear();
    const engine::Rect rect = GetRectTransform().GetRect();
    const float limit = std::min(rect.width / 2.0f, rect.height / 2.0f);
    std::array<float, 4> r{};
    for (int corner = 0; corner < 4; ++corner) {
        r[static_cast<std::size_t>(corner)] = std::min(limit, GetRadius(corner));
    }
    const float x0 = rect.XMin();
    const float y0 = rect.YMin();
    const float x1 = rect.XMax();
    const float y1 = rect.YMax();
    const bool mapped = Sprite() != nullptr;
    const engine::Vector4 outer = GetOuterUvRect(false);
    auto add = [&](float x, float y, float u, float v) {
        const engine::Vector2 relative{u, v};
        AddVertex(mesh, x, y, mapped ? GetAbsoluteUvFromRelated(relative, outer) : relative);
    };
    add(x0, y0, 0.0f, 0.0f);
    add(x0, y0 + r[0], 0.0f, 0.5f);
    add(x0 + r[0], y0 + r[0], 0.5f, 0.5f);
    add(x0 + r[0], y0, 0.5f, 0.0f);
    add(x1 - r[1], y0, 0.5f, 0.0f);
    add(x1 - r[1], y0 + r[1], 0.5f, 0.5f);
    add(x1, y0 + r[1], 1.0f, 0.5f);
    add(x1, y0, 1.0f, 0.0f);
    add(x1 - r[2], y1 - r[2], 0.5f, 0.5f);
    add(x1 - r[2], y1, 0.5f, 1.0f);
    add(x1, y1, 1.0f, 1.0f);
    add(x1, y1 - r[2], 1.0f, 0.5f);
    add(x0, y1 - r[3], 0.0f, 0.5f);
    add(x0, y1, 0.0f, 1.0f);
    add(x0 + r[3], y1, 0.5f, 1.0f);
    add(x0 + r[3], y1 - r[3], 0.5f, 0.5f);
    for (const Triangle& triangle : Triangles) {
        mesh.AddTriangle(triangle.a, triangle.b, triangle.c);
    }
}

} // namespace quillora::ui
