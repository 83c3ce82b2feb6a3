#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/render/Renderer.h"
#include "engine/render/geometry/Mesh.h"

namespace engine {

template <class T>
class TypeBuilder;

/// How a line's texture runs along it.
enum class LineTextureMode : std::uint8_t {
    Stretch, ///< once over the whole line
    Tile,    ///< repeated every `TileLength` world units
};
void DescribeEnum(EnumBuilder<LineTextureMode>& values);

/// A flat ribbon along a list of points, facing its object's up axis (a path drawn on the floor, a guide line),
/// textured along its length; the texture can scroll at a steady speed on game time. Draws with the "line" material
/// unless given another. Its mesh is rebuilt only when the points, widths or (for world-space points) the pose change.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    LineRenderer();

    std::span<const Vector3> Positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions);
    /// Copies `positions` into the line's own list, which keeps its storage: a line redrawn every frame allocates
    /// nothing once it has held as many points.
    void CopyPositions(std::span<const Vector3> positions);
    /// Whether positions are in world space (true) or in the object's own space.
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world);
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    /// World units across the ribbon at its first and its last point; between, by length along it.
    void SetWidths(float start, float end);
    /// As authored (sRGB-encoded): the colour of the ribbon's vertices.
    Color GetColor() const { return _color; }
    void SetColor(const Color& color);
    LineTextureMode TextureMode() const { return _textureMode; }
    void SetTextureMode(LineTextureMode mode);
    float TileLength() const { return _tileLength; }
    void SetTileLength(float length);
    /// Texture lengths a second that the texture moves along the line (towards its start when positive).
    float ScrollSpeed() const { return _scrollSpeed; }
    void SetScrollSpeed(float speed);

    const Mesh* DrawnMesh() const override;

private:
    void Rebuild() const;

    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _color = Color::White();
    LineTextureMode _textureMode = LineTextureMode::Tile;
    float _tileLength = 0.5f;
    float _scrollSpeed = 0.0f;

    mutable Mesh _mesh{"line"};
    mutable bool _dirty = true;
    mutable std::uint64_t _builtPose = 0;
};

} // namespace engine
