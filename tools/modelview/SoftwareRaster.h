#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/render/geometry/Mesh.h"

namespace modelview {

/// Where the preview looks from: an orthographic camera turned `yawDegrees` around Y from the front and tilted
/// `pitchDegrees` down, framing the whole mesh.
struct ViewAngle {
    float yawDegrees = 45.0f;
    float pitchDegrees = 35.0f;
};

/// A tile of linear RGB pixels, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<engine::Color> pixels;

    engine::Color& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

/// Draws `mesh` into `image` (already sized and cleared), lit by a warm key light and a sky-and-ground ambient, with
/// back faces culled by the mesh's winding and the given supersampling for smooth edges.
void DrawMesh(const engine::Mesh& mesh, const ViewAngle& view, int supersample, Image& image);

} // namespace modelview
