#pragma once

#include <cstddef>

namespace engine {

class Mesh;

/// Tidies a mesh built by joining others, so that it uploads and draws lighter.
class MeshOptimizer {
public:
    /// Welds vertices equal in every channel into one, drops vertices that no triangle uses and renumbers the
    /// triangles, keeping their order, the sub-meshes and the first appearance order of the vertices. The picture
    /// drawn stays the same. Returns how many vertices were removed.
    static std::size_t Optimize(Mesh& mesh);
};

} // namespace engine
