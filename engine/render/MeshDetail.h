#pragma once

namespace engine {

class Camera;
class Mesh;
class Renderer;

/// How finely a view resolves the world, to draw a coarser build of a mesh (`Mesh::LevelWithin`) wherever the
/// difference stays under a fraction of a pixel: the same picture from fewer triangles. Main thread only.
class MeshDetail {
public:
    /// How far, in pixels, a coarser build may stray from the full mesh on a camera's view.
    static constexpr float TolerancePixels = 0.5f;

    /// The view of `camera` on its target.
    static MeshDetail ForCamera(const Camera& camera);
    /// A parallel view that gives every world unit `pixelsPerUnit` (a shadow map's texels), where a coarser build
    /// may stray by `tolerance` of them.
    static MeshDetail Parallel(float pixelsPerUnit, float tolerance);

    /// What `renderer` draws of `mesh` at `depth` along the view's axis: the coarsest build within the tolerance,
    /// or `mesh` itself.
    const Mesh& Pick(const Mesh& mesh, const Renderer& renderer, float depth) const;

private:
    MeshDetail(float pixelsPerUnit, bool perspective, float tolerance)
        : _pixelsPerUnit(pixelsPerUnit), _perspective(perspective), _tolerance(tolerance) {}

    float _pixelsPerUnit; // for a perspective view, at unit depth
    bool _perspective;
    float _tolerance; // pixels
};

} // namespace engine
