/*
 * Works out how many pixels one world unit covers in a view and turns the pixel tolerance into a
 * distance in the mesh's own units, by which Pick chooses a level.
 */
#include "engine/render/MeshDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float DegreesToRadians = 3.14159265f / 180.0f;
// Nearer than this a perspective view is taken to stand at this depth.
constexpr float NearestDepth = 1e-3f;

float LargestScale(const Matrix4x4& m) {
    return std::max({m.GetColumn(0).Magnitude(), m.GetColumn(1).Magnitude(), m.GetColumn(2).Magnitude()});
}

} // namespace

MeshDetail MeshDetail::ForCamera(const Camera& camera) {
    const float height = camera.PixelRect().height;
    if (camera.Orthographic()) {
        // The orthographic size is half the view's height: 1080 pixels at size 5 give 108 pixels
        // per unit.
        return {height / (2.0f * std::max(camera.OrthographicSize(), NearestDepth)), false, TolerancePixels};
    }
    // The height seen at depth 1. At 60 degrees it is about 1.155, so 1080 pixels give about 935
    // per unit, and Pick divides that by the depth.
    const float spread = 2.0f * std::tan(camera.FieldOfView() * DegreesToRadians * 0.5f);
    return {height / std::max(spread, NearestDepth), true, TolerancePixels};
}

MeshDetail MeshDetail::Parallel(float pixelsPerUnit, float tolerance) {
    return {pixelsPerUnit, false, tolerance};
}

const Mesh& MeshDetail::Pick(const Mesh& mesh, const Renderer& renderer, float depth) const {
    if (!mesh.HasCoarsener()) {
        return mesh;
    }
    const float pixelsPerUnit = _perspective ? _pixelsPerUnit / std::max(depth, NearestDepth) : _pixelsPerUnit;
    const float pixelsPerModelUnit = pixelsPerUnit * LargestScale(renderer.GetTransform().LocalToWorldMatrix());
    // Written as a negation so that NaN, like a zero scale, returns the full mesh before the
    // division.
    if (!(pixelsPerModelUnit > 0.0f)) {
        return mesh;
    }
    return mesh.LevelWithin(_tolerance / pixelsPerModelUnit);
}

} // namespace engine
