#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/UIVertex.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

namespace engine {

/// The mesh a graphic fills when the canvas asks for it: vertices and triangles (counter-clockwise or not; the
/// canvas culls no faces). Clearing keeps the memory, so that refilling a mesh of the same size allocates nothing.
class VertexHelper {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int CurrentVertCount() const { return static_cast<int>(_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(_indices.size()); }

    void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
    void AddVert(const Vector3& position, Color32 color, const Vector2& uv) {
        _vertices.push_back(UIVertex{position, color, uv, 0.0f});
    }
    /// Indices refer to vertices added so far; the caller keeps them in range.
    void AddTriangle(int a, int b, int c) {
        _indices.push_back(static_cast<std::uint32_t>(a));
        _indices.push_back(static_cast<std::uint32_t>(b));
        _indices.push_back(static_cast<std::uint32_t>(c));
    }
    /// Four vertices in order around the quad, as two triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d);

    const std::vector<UIVertex>& Vertices() const { return _vertices; }
    std::vector<UIVertex>& Vertices() { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

private:
    std::vector<UIVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

inline void VertexHelper::AddQuad(const UIVertex& a, const UIVertex& b, const UIVertex& c, const UIVertex& d) {
    const int start = CurrentVertCount();
    _vertices.push_back(a);
    _vertices.push_back(b);
    _vertices.push_back(c);
    _vertices.push_back(d);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

} // namespace engine
