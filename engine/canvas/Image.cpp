/*
 * Turns an image's settings into vertices and reports the sprite's size to the layout. Setters
 * store a value and, only when it differs, mark what depends on it as dirty. `PopulateMesh` later
 * reads that state, gets the rectangle from `DrawingRect` and hands it to one of four builders:
 * simple, sliced, linear fill or radial fill. The fills find texture coordinates by position, so a
 * partial fill cuts the sprite instead of squeezing it. Without a sprite the same paths run with
 * coordinates from 0 to 1 and no texture.
 */
#include "engine/canvas/Image.h"

#include <array>
#include <cmath>

#include "engine/canvas/ISprite.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/math/MathUtils.h"

namespace engine {
namespace {

constexpr int RadialOriginCount = 4;
constexpr float FullTurn = 2.0f * Pi;

// Maps a point of `rect` to the same relative place in `uv`. With x from 10, width 200 and u from
// 0.25 to 0.75, a point at x 60 is a quarter across and gets 0.375. An axis of zero size takes the
// low coordinate, which avoids dividing by zero.
Vector2 UvAt(const Rect& rect, const Vector4& uv, const Vector2& point) {
    const float u = rect.width != 0.0f ? (point.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height != 0.0f ? (point.y - rect.y) / rect.height : 0.0f;
    return {LerpUnclamped(uv.x, uv.z, u), LerpUnclamped(uv.y, uv.w, v)};
}

// The corners go lower left, upper left, upper right, lower right; position and texture coordinate
// must keep the same order or the sprite would twist.
void AddRectQuad(VertexHelper& mesh, Color32 color, const Vector2& low, const Vector2& high, const Vector2& uvLow,
                 const Vector2& uvHigh) {
    mesh.AddQuad(UIVertex{{low.x, low.y, 0.0f}, color, {uvLow.x, uvLow.y}},
                 UIVertex{{low.x, high.y, 0.0f}, color, {uvLow.x, uvHigh.y}},
                 UIVertex{{high.x, high.y, 0.0f}, color, {uvHigh.x, uvHigh.y}},
                 UIVertex{{high.x, low.y, 0.0f}, color, {uvHigh.x, uvLow.y}});
}

// Where a ray from the rectangle's centre along `direction` leaves the rectangle.
Vector2 EdgeHit(const Rect& rect, const Vector2& direction) {
    const Vector2 half = rect.Size() * 0.5f;
    // Each value is the distance along the ray to a vertical or horizontal side, and the nearer
    // side is hit first. For half sizes 100 and 50 and direction (0.6, 0.8) they are 166.7 and
    // 62.5, so the hit lies (37.5, 50) from the centre. Infinity takes an axis the ray never moves
    // along out of the choice.
    const float tx = direction.x != 0.0f ? half.x / std::abs(direction.x) : Infinity;
    const float ty = direction.y != 0.0f ? half.y / std::abs(direction.y) : Infinity;
    return rect.Center() + direction * std::min(tx, ty);
}

// Answers whether the field changed, so setters don't rebuild the mesh for a value it already has.
template <class V>
bool Assign(V& field, const V& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

// Pairs of getter and setter, not bare fields, so a value written through the description is
// clamped and marks the mesh dirty like any other.
void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Property("_type", &Image::Type, &Image::SetType);
    type.Property("_preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
    type.Property("_fillCenter", &Image::FillCenter, &Image::SetFillCenter);
    type.Property("_fillMethod", &Image::GetFillMethod, &Image::SetFillMethod);
    type.Property("_fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin);
    type.Property("_fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Property("_fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise);
}

void DescribeEnum(EnumBuilder<ImageType>& type) {
    type.Value("Simple", ImageType::Simple).Value("Sliced", ImageType::Sliced).Value("Filled", ImageType::Filled);
}

void DescribeEnum(EnumBuilder<FillMethod>& type) {
    type.Value("Horizontal", FillMethod::Horizontal)
        .Value("Vertical", FillMethod::Vertical)
        .Value("Radial360", FillMethod::Radial360);
}

// A new sprite can change the texture coordinates, the texture and the preferred size, hence all
// three marks. Only the pointer is compared: setting the same sprite again after its contents
// changed does nothing.
void Image::SetSprite(const ISprite* sprite) {
    if (_sprite != sprite) {
        _sprite = sprite;
        SetVerticesDirty();
        SetMaterialDirty();
        SetLayoutDirty();
    }
}

void Image::SetType(ImageType type) {
    if (Assign(_type, type)) {
        SetVerticesDirty();
    }
}
void Image::SetPreserveAspect(bool value) {
    if (Assign(_preserveAspect, value)) {
        SetVerticesDirty();
    }
}
void Image::SetFillCenter(bool value) {
    if (Assign(_fillCenter, value)) {
        SetVerticesDirty();
    }
}
void Image::SetFillMethod(FillMethod method) {
    if (Assign(_fillMethod, method)) {
        SetVerticesDirty();
    }
}
void Image::SetFillClockwise(bool value) {
    if (Assign(_fillClockwise, value)) {
        SetVerticesDirty();
    }
}

// Any number is kept as given. The linear fill only tests for 1, and the radial fill wraps it into
// 0 to 3.
void Image::SetFillOrigin(int origin) {
    if (_fillOrigin != origin) {
        _fillOrigin = origin;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    amount = Clamp01(amount);
    if (_fillAmount != amount) {
        _fillAmount = amount;
        SetVerticesDirty();
    }
}

// Canvas units covered by one texel: 0.5 for a sprite of 200 pixels per unit. A density of zero or
// less counts as one unit per texel.
float Image::UnitsPerTexel() const {
    const float ppu = _sprite != nullptr ? _sprite->PixelsPerUnit() : ReferencePixelsPerUnit;
    return ppu > 0.0f ? ReferencePixelsPerUnit / ppu : 1.0f;
}

// Without a sprite this is 0, which the layout reads as a wish for no width, not as "no opinion".
float Image::PreferredWidth() const {
    return _sprite != nullptr ? _sprite->Size().x * UnitsPerTexel() : 0.0f;
}

float Image::PreferredHeight() const {
    return _sprite != nullptr ? _sprite->Size().y * UnitsPerTexel() : 0.0f;
}

void Image::SetNativeSize() {
    if (_sprite == nullptr) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    // The anchors are joined first, so that the size delta alone makes up the size, with no share
    // of the parent's added.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

const ICanvasTexture* Image::OwnTexture() const {
    return _sprite != nullptr ? _sprite->Texture() : nullptr;
}

// Shrinks one side to the sprite's proportions and shares the freed space by the pivot. A square
// sprite in a 200 by 100 rectangle gets width 100, moved right by 50 with the pivot at 0.5. The
// early return also keeps zero heights out of the divisions.
Rect Image::DrawingRect() const {
    Rect rect = GetRectTransform().GetRect();
    if (!_preserveAspect || _sprite == nullptr || _sprite->Size().y <= 0.0f || rect.height == 0.0f) {
        return rect;
    }
    const float spriteAspect = _sprite->Size().x / _sprite->Size().y;
    const float rectAspect = rect.width / rect.height;
    const Vector2 pivot = GetRectTransform().Pivot();
    if (spriteAspect > rectAspect) {
        const float height = rect.width / spriteAspect;
        rect.y += (rect.height - height) * pivot.y;
        rect.height = height;
    } else {
        const float width = rect.height * spriteAspect;
        rect.x += (rect.width - width) * pivot.x;
        rect.width = width;
    }
    return rect;
}

void Image::PopulateMesh(VertexHelper& mesh) {
    const Rect rect = DrawingRect();
    const bool hasBorder = _sprite != nullptr && _sprite->Border() != Vector4::Zero();
    // A sliced image whose sprite has no border falls through to the simple quad, where
    // `FillCenter` has no effect.
    if (_type == ImageType::Sliced && hasBorder) {
        PopulateSliced(mesh, rect);
    } else if (_type == ImageType::Filled && _fillMethod == FillMethod::Radial360) {
        PopulateRadialFill(mesh, rect);
    } else if (_type == ImageType::Filled) {
        PopulateLinearFill(mesh, rect);
    } else {
        PopulateSimple(mesh, rect);
    }
}

void Image::PopulateSimple(VertexHelper& mesh, const Rect& rect) const {
    const Vector4 uv = _sprite != nullptr ? _sprite->OuterUv() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
    AddRectQuad(mesh, Color32(_color), rect.Min(), rect.Max(), {uv.x, uv.y}, {uv.z, uv.w});
}

// Needs a sprite; `PopulateMesh` comes here only after finding a border on one.
void Image::PopulateSliced(VertexHelper& mesh, const Rect& rect) const {
    const Vector4 outer = _sprite->OuterUv();
    const Vector4 inner = _sprite->InnerUv();
    Vector4 border = _sprite->Border() * UnitsPerTexel();
    // Borders wider than the rectangle shrink together, so the corners meet instead of overlapping.
    const float horizontal = border.x + border.z;
    const float vertical = border.y + border.w;
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5. The texture coordinates stay
    // as they are, so whole corners are drawn smaller. The test against zero prevents a division
    // by zero when the width is negative and there is no border.
    if (horizontal > rect.width && horizontal > 0.0f) {
        const float scale = rect.width / horizontal;
        border.x *= scale;
        border.z *= scale;
    }
    if (vertical > rect.height && vertical > 0.0f) {
        const float scale = rect.height / vertical;
        border.y *= scale;
        border.w *= scale;
    }
    // Four cuts on each axis bound three columns and three rows; a cell runs from its own index to
    // the next one in all four arrays.
    const std::array<float, 4> xs{rect.XMin(), rect.XMin() + border.x, rect.XMax() - border.z, rect.XMax()};
    const std::array<float, 4> ys{rect.YMin(), rect.YMin() + border.y, rect.YMax() - border.w, rect.YMax()};
    const std::array<float, 4> us{outer.x, inner.x, inner.z, outer.z};
    const std::array<float, 4> vs{outer.y, inner.y, inner.w, outer.w};
    const Color32 color(_color);
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (!_fillCenter && column == 1 && row == 1) {
                continue;
            }
            AddRectQuad(mesh, color, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                        {us[column + 1], vs[row + 1]});
        }
    }
}

void Image::PopulateLinearFill(VertexHelper& mesh, const Rect& rect) const {
    if (_fillAmount <= 0.0f) {
        return;
    }
    const Vector4 uv = _sprite != nullptr ? _sprite->OuterUv() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};
    Vector2 low = rect.Min();
    Vector2 high = rect.Max();
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    // For a rectangle from 0 to 200 filled by 0.25 from origin 1, the length is 50, `low` moves to
    // 150 and the quad shows the sprite's last quarter. Every origin other than 1 grows from the
    // low edge.
    const float length = (high[axis] - low[axis]) * _fillAmount;
    if (_fillOrigin == 1) {
        low[axis] = high[axis] - length;
    } else {
        high[axis] = low[axis] + length;
    }
    AddRectQuad(mesh, Color32(_color), low, high, UvAt(rect, uv, low), UvAt(rect, uv, high));
}

void Image::PopulateRadialFill(VertexHelper& mesh, const Rect& rect) const {
    if (_fillAmount <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) {
        return;
    }
    // Start angles by origin: bottom, right, top, left.
    constexpr std::array<float, RadialOriginCount> originAngles{-0.5f * Pi, 0.0f, 0.5f * Pi, Pi};
    // The remainder of a negative number is negative, so 4 is added and the remainder taken again:
    // -1 becomes 3, the left side.
    const float start = originAngles[static_cast<std::size_t>(((_fillOrigin % 4) + 4) % 4)];
    const float sweep = _fillAmount * FullTurn;
    const float turn = _fillClockwise ? -1.0f : 1.0f;
    const Vector4 uv = _sprite != nullptr ? _sprite->OuterUv() : Vector4{0.0f, 0.0f, 1.0f, 1.0f};

    // The filled part is a fan from the centre: the start edge point, every corner inside the sweep, the end point.
    std::array<float, RadialOriginCount> cornerOffsets{};
    std::array<Vector2, RadialOriginCount> corners{rect.Min(), Vector2{rect.XMax(), rect.YMin()}, rect.Max(),
                                                   Vector2{rect.XMin(), rect.YMax()}};
    int cornerCount = 0;
    std::array<Vector2, RadialOriginCount> inside{};
    for (const Vector2& corner : corners) {
        const Vector2 d = corner - rect.Center();
        // How far the sweep turns before it reaches this corner, from 0 up to a full turn. On a
        // square swept clockwise from the top, the upper right corner comes at an eighth of a
        // turn.
        const float offset = Repeat(turn * (std::atan2(d.y, d.x) - start), FullTurn);
        // A corner exactly at the end of the sweep is left out, as the end point already stands
        // there.
        if (offset > 0.0f && offset < sweep) {
            // Insertion sort by offset: the corners are listed in a fixed order, but the fan needs
            // them in the order the sweep meets them.
            int at = cornerCount++;
            while (at > 0 && cornerOffsets[at - 1] > offset) {
                cornerOffsets[at] = cornerOffsets[at - 1];
                inside[at] = inside[at - 1];
                --at;
            }
            cornerOffsets[at] = offset;
            inside[at] = corner;
        }
    }
    const Color32 color(_color);
    auto vertex = [&](const Vector2& p) { return UIVertex{{p.x, p.y, 0.0f}, color, UvAt(rect, uv, p)}; };
    const float end = start + turn * sweep;
    mesh.AddVert(vertex(rect.Center()));
    mesh.AddVert(vertex(EdgeHit(rect, {std::cos(start), std::sin(start)})));
    for (int i = 0; i < cornerCount; ++i) {
        mesh.AddVert(vertex(inside[i]));
    }
    mesh.AddVert(vertex(EdgeHit(rect, {std::cos(end), std::sin(end)})));
    // Vertex 0 must be the centre, so the mesh has to be empty on entry. A full fill has seven
    // vertices (centre, start, four corners, end) and makes five triangles.
    for (int i = 1; i + 1 < mesh.CurrentVertCount(); ++i) {
        mesh.AddTriangle(0, i, i + 1);
    }
}

} // namespace engine
