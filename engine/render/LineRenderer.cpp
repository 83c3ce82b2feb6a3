/*
 * Turns a list of points into a flat ribbon mesh with two vertices per point. Setters that affect
 * the geometry only store their value and mark the mesh dirty; the rebuild waits until DrawnMesh
 * is called, so several changes cost one rebuild. The scroll speed takes another path, straight
 * into the material property block. The mesh and its bookkeeping are mutable because the rebuild
 * happens in const calls.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// Compared with a squared length, so it stands for a sum of directions shorter than 0.001.
constexpr float MinimumSegment = 1e-6f;
} // namespace

void DescribeEnum(EnumBuilder<LineTextureMode>& values) {
    values.Value("Stretch", LineTextureMode::Stretch).Value("Tile", LineTextureMode::Tile);
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Base<Renderer>();
    // Properties write through the setters, so a value set by way of the type description also
    // marks the mesh dirty.
    type.Property("_positions", [](const LineRenderer& line) { return line._positions; }, &LineRenderer::SetPositions);
    type.Property("_useWorldSpace", &LineRenderer::UseWorldSpace, &LineRenderer::SetUseWorldSpace);
    type.Property("_startWidth", &LineRenderer::StartWidth,
                  [](LineRenderer& line, float width) { line.SetWidths(width, line._endWidth); });
    type.Property("_endWidth", &LineRenderer::EndWidth,
                  [](LineRenderer& line, float width) { line.SetWidths(line._startWidth, width); });
    type.Property("_color", &LineRenderer::GetColor, &LineRenderer::SetColor);
    type.Property("_textureMode", &LineRenderer::TextureMode, &LineRenderer::SetTextureMode);
    type.Property("_tileLength", &LineRenderer::TileLength, &LineRenderer::SetTileLength);
    type.Property("_scrollSpeed", &LineRenderer::ScrollSpeed, &LineRenderer::SetScrollSpeed);
}

LineRenderer::LineRenderer() {
    SetSharedMaterial(Material::Load("line"));
    SetCastShadows(false);
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    _positions = std::move(positions);
    _dirty = true;
}

void LineRenderer::CopyPositions(std::span<const Vector3> positions) {
    _positions.assign(positions.begin(), positions.end());
    _dirty = true;
}

void LineRenderer::SetUseWorldSpace(bool world) {
    _useWorldSpace = world;
    _dirty = true;
}

void LineRenderer::SetWidths(float start, float end) {
    _startWidth = start;
    _endWidth = end;
    _dirty = true;
}

void LineRenderer::SetColor(const Color& color) {
    _color = color;
    _dirty = true;
}

void LineRenderer::SetTextureMode(LineTextureMode mode) {
    _textureMode = mode;
    _dirty = true;
}

void LineRenderer::SetTileLength(float length) {
    _tileLength = length;
    _dirty = true;
}

void LineRenderer::SetScrollSpeed(float speed) {
    _scrollSpeed = speed;
    // Starts from the current block so that its other values are kept.
    MaterialPropertyBlock block = GetPropertyBlock();
    block.SetFloat("_ScrollSpeed", speed);
    SetPropertyBlock(block);
}

const Mesh* LineRenderer::DrawnMesh() const {
    // Rebuild relies on this check: its first point reads the one after it.
    if (_positions.size() < 2) {
        return nullptr;
    }
    // World-space points are baked into object space, so a move of the object makes them stale;
    // object-space points simply move with it.
    if (_dirty || (_useWorldSpace && _builtPose != GetTransform().PoseVersion())) {
        Rebuild();
    }
    return &_mesh;
}

void LineRenderer::Rebuild() const {
    const Transform& transform = GetTransform();
    std::vector<Vector3> points;
    points.reserve(_positions.size());
    for (const Vector3& p : _positions) {
        points.push_back(_useWorldSpace ? transform.InverseTransformPoint(p) : p);
    }
    float total = 0.0f;
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += (points[i] - points[i - 1]).Magnitude();
        along[i] = total;
    }
    const Vector3 facing = Vector3::Up();
    const Color linear = _color.ToLinear();
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> indices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The ribbon turns at each point along the mean of its two segments.
        const Vector3 before = i > 0 ? points[i] - points[i - 1] : points[i + 1] - points[i];
        const Vector3 after = i + 1 < points.size() ? points[i + 1] - points[i] : before;
        Vector3 direction = before.Normalized() + after.Normalized();
        // On a full turn back, such as (1, 0, 0) then (-1, 0, 0), the sum vanishes and the
        // outgoing segment decides.
        if (direction.SqrMagnitude() < MinimumSegment) {
            direction = after;
        }
        const Vector3 side = Vector3::Cross(facing, direction).Normalized();
        // Points at lengths 0, 1 and 4 give t = 0, 0.25 and 1; widths from 0.2 to 0.6 then make
        // the ribbon 0.3 wide at the middle point.
        const float t = total > 0.0f ? along[i] / total : 0.0f;
        const float half = (_startWidth + (_endWidth - _startWidth) * t) * 0.5f;
        // In Tile mode, 1.5 units along with a tile length of 0.5 gives u = 3; the lower bound
        // keeps a zero tile length from dividing by zero.
        const float u = _textureMode == LineTextureMode::Stretch ? t : along[i] / std::max(_tileLength, 1e-4f);
        positions.push_back(points[i] - side * half);
        positions.push_back(points[i] + side * half);
        normals.push_back(facing);
        normals.push_back(facing);
        uv.push_back({u, 0.0f});
        uv.push_back({u, 1.0f});
        if (i > 0) {
            // Joins the previous point's vertex pair to this one's: i = 1 gives the triangles 0,
            // 2, 1 and 1, 2, 3.
            const auto base = static_cast<std::uint32_t>(2 * (i - 1));
            indices.insert(indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
        }
    }
    _mesh.SetPositions(std::move(positions));
    _mesh.SetNormals(std::move(normals));
    _mesh.SetUv(std::move(uv));
    // Positions go in first because the colour count is taken from the mesh.
    _mesh.SetColors(std::vector<Color>(_mesh.VertexCount(), linear));
    _mesh.SetTriangles(std::move(indices));
    _dirty = false;
    _builtPose = transform.PoseVersion();
}

} // namespace engine
