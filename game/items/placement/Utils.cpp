/*
 * Turns sizes, points and scene objects into the numbers that item placement works with:
 * grid-rounded sizes, screen and canvas coordinates, curve points, smoothed normals and object
 * bounds. The functions keep no state between calls; the screen ones read the current screen size,
 * so their results hold only until it changes. Several build on one another: bounds rounding goes
 * through size rounding, and the 2D curve through the 3D one. Missing cameras, components or
 * meshes mostly end in a neutral value such as zero, an empty string or an empty optional, which
 * callers must tell apart from a real result.
 */
#include "game/items/placement/Utils.h"

#include <algorithm>
#include <numeric>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/math/MathUtils.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/geometry/Mesh.h"

namespace stowly {
namespace {

// The lower limit of one cell keeps thin items from rounding away to nothing. With cells of 0.25,
// a size of 0.8 is 3.2 cells and becomes 0.75, while 0.05 is 0.2 cells, rounds to 0 and is raised
// to 0.25.
float RoundComponent(float value, float cellSize) {
    return std::max(cellSize, static_cast<float>(engine::RoundToInt(value / cellSize)) * cellSize);
}

// Orders by x, then y, then z with exact comparisons, so that equal positions end up side by side
// after a sort. A tolerance here would break the strict ordering that std::sort relies on.
bool PositionLess(const engine::Vector3& a, const engine::Vector3& b) {
    if (a.x != b.x) {
        return a.x < b.x;
    }
    if (a.y != b.y) {
        return a.y < b.y;
    }
    return a.z < b.z;
}

} // namespace

std::string Utils::GetObjectPath(const engine::SceneObject& object) {
    return object.Path();
}

engine::Vector3 Utils::RoundSizeForGrid(const engine::Vector3& size, float cellSize, bool roundX, bool roundY,
                                        bool roundZ) {
    engine::Vector3 rounded = size;
    if (roundX) {
        rounded.x = RoundComponent(size.x, cellSize);
    }
    if (roundY) {
        rounded.y = RoundComponent(size.y, cellSize);
    }
    if (roundZ) {
        rounded.z = RoundComponent(size.z, cellSize);
    }
    return rounded;
}

engine::Bounds Utils::RoundBoundsForGrid(const engine::Bounds& bb, float cellSize, bool roundX, bool roundY,
                                         bool roundZ) {
    return {bb.Center(), RoundSizeForGrid(bb.Size(), cellSize, roundX, roundY, roundZ)};
}

// Has no lower limit of one cell, unlike the size rounding: with cells of 0.25, 0.05 gives 0. A
// half goes to the even count, so 0.625 is 2.5 cells and gives 0.5.
float Utils::RoundToCellsSize(float val, float cellSize) {
    return static_cast<float>(engine::RoundToInt(val / cellSize)) * cellSize;
}

float Utils::CeilToCellsSize(float val, float cellSize) {
    return static_cast<float>(engine::CeilToInt(val / cellSize)) * cellSize;
}

float Utils::GetBoundsIntersectionVolume(const engine::Bounds& a, const engine::Bounds& b) {
    const engine::Vector3 overlap = engine::Vector3::Min(a.Max(), b.Max()) - engine::Vector3::Max(a.Min(), b.Min());
    return overlap.x * overlap.y * overlap.z;
}

engine::Vector2 Utils::ScreenCenter() {
    return {static_cast<float>(engine::Screen::Width()) * 0.5f, static_cast<float>(engine::Screen::Height()) * 0.5f};
}

float Utils::ScreenToWorldScale(const engine::Camera* camera) {
    if (camera == nullptr) {
        camera = engine::Camera::Main();
    }
    const int height = engine::Screen::Height();
    // The height is tested as well because it is the divisor below. With an orthographic size of 5
    // and a height of 1000 pixels the result is 0.01 units per pixel.
    if (camera == nullptr || height <= 0) {
        return 0.0f;
    }
    return 2.0f * camera->OrthographicSize() / static_cast<float>(height);
}

// Screen points count y upwards, the rectangle downwards, hence the flip. On a screen 1000 high,
// corners at (100, 800) and (300, 500) give x 100, y 200, width 200 and height 300.
engine::Rect Utils::BoundsToScreenRect(const engine::Camera& camera, const engine::Bounds& bounds) {
    const engine::Vector3 first = camera.WorldToScreenPoint({bounds.Min().x, bounds.Max().y, 0.0f});
    const engine::Vector3 second = camera.WorldToScreenPoint({bounds.Max().x, bounds.Min().y, 0.0f});
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    return {first.x, screenHeight - first.y, second.x - first.x, first.y - second.y};
}

engine::Vector2 Utils::CubicBezier2DAt(const engine::Vector2& origin, const engine::Vector2& c1,
                                       const engine::Vector2& c2, const engine::Vector2& destination, float t) {
    const engine::Vector3 point = CubicBezier3DAt(engine::Vector3(origin), engine::Vector3(c1), engine::Vector3(c2),
                                                  engine::Vector3(destination), t);
    return point.XY();
}

// The four weights add up to 1, so the curve starts at `origin` for t = 0 and ends at
// `destination` for t = 1; at 0.5 they are 0.125, 0.375, 0.375 and 0.125. `t` is not clamped, and
// values outside 0 to 1 run past the ends.
engine::Vector3 Utils::CubicBezier3DAt(const engine::Vector3& origin, const engine::Vector3& c1,
                                       const engine::Vector3& c2, const engine::Vector3& destination, float t) {
    const float u = 1.0f - t;
    return origin * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + destination * (t * t * t);
}

engine::Vector3 Utils::WorldSpaceToCanvasSpace(const engine::Camera& camera, const engine::Canvas& parentCanvas,
                                               const engine::Vector3& worldPos) {
    const engine::RectTransform* rect = parentCanvas.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return engine::Vector3::Zero();
    }
    const engine::Vector3 screen = camera.WorldToScreenPoint(worldPos);
    engine::Vector2 local;
    engine::RectTransform::ScreenPointToLocalPoint(*rect, {screen.x, screen.y}, parentCanvas.EventCamera(), local);
    return {local.x, local.y, 0};
}

engine::Vector3 Utils::ClosestPointOnLineSegment(const engine::Vector3& a, const engine::Vector3& b,
                                                 const engine::Vector3& p) {
    const engine::Vector3 ab = b - a;
    const float lengthSquared = engine::Vector3::Dot(ab, ab);
    // A segment without length would make the division below 0 / 0.
    if (lengthSquared == 0.0f) {
        return a;
    }
    // The clamp keeps the point between the ends. For a = (0, 0, 0), b = (4, 0, 0) and p = (6, 1,
    // 0) the ratio is 24 / 16 = 1.5, cut to 1, which gives b.
    return a + ab * engine::Clamp01(engine::Vector3::Dot(p - a, ab) / lengthSquared);
}

std::vector<engine::Vector3> Utils::SmoothNormals(const std::vector<engine::Vector3>& vertices,
                                                  const std::vector<engine::Vector3>& normals) {
    // Starting from a copy leaves lone vertices, and any normals beyond the number of vertices, as
    // they were.
    std::vector<engine::Vector3> result = normals;
    const std::size_t count = std::min(vertices.size(), normals.size());
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices instead of the vertices, so results can be written back to their original
    // places. Ties fall back to the index, which fixes the order in which the normals of a group
    // are added and so keeps the floating-point sum repeatable.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (PositionLess(vertices[a], vertices[b]) || PositionLess(vertices[b], vertices[a])) {
            return PositionLess(vertices[a], vertices[b]);
        }
        return a < b;
    });
    // Each pass handles one run of equal positions, from `start` up to but not including `end`.
    // Two vertices sharing a position with normals (1, 0, 0) and (0, 1, 0) both get about (0.707,
    // 0.707, 0).
    for (std::size_t start = 0; start < count;) {
        std::size_t end = start + 1;
        while (end < count && vertices[order[end]] == vertices[order[start]]) {
            ++end;
        }
        if (end - start > 1) {
            engine::Vector3 sum;
            for (std::size_t i = start; i < end; ++i) {
                sum += normals[order[i]];
            }
            const engine::Vector3 smooth = sum.Normalized();
            for (std::size_t i = start; i < end; ++i) {
                result[order[i]] = smooth;
            }
        }
        start = end;
    }
    return result;
}

int Utils::GetChildIndex(const engine::SceneObject& object) {
    if (object.Parent() == nullptr) {
        return -1;
    }
    return static_cast<int>(object.SiblingIndex());
}

engine::Bounds Utils::GetAllChildrenBounds(const engine::SceneObject& object) {
    const engine::Renderer* first =
        object.ChildCount() > 0 ? object.Child(0).GetComponent<engine::Renderer>() : nullptr;
    if (first == nullptr) {
        return {object.GetTransform().Position(), engine::Vector3::Zero()};
    }
    // The box is seeded with a real child, since growing an empty one at the origin would pull the
    // origin into the result. The first child counts even when its renderer is disabled, and only
    // direct children are looked at.
    engine::Bounds bounds = first->GetBounds();
    for (std::size_t i = 1; i < object.ChildCount(); ++i) {
        const engine::Renderer* renderer = object.Child(i).GetComponent<engine::Renderer>();
        if (renderer != nullptr && renderer->Enabled()) {
            bounds.Encapsulate(renderer->GetBounds());
        }
    }
    return bounds;
}

std::shared_ptr<engine::Texture2D> Utils::LoadTexture(const std::filesystem::path& filePath) {
    return engine::Texture2D::LoadFromFile(filePath);
}

std::shared_ptr<engine::Texture2D> Utils::CaptureScreenshot() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->ReadPixels(0, 0, width, height);
    texture->Apply();
    return texture;
}

std::optional<engine::Bounds> Utils::GetLocalShapeBounds(const engine::SceneObject& object) {
    // A filter without a mesh does not end the search; the box collider is still tried.
    if (const auto* filter = object.GetComponent<engine::MeshFilter>(); filter != nullptr && filter->SharedMesh()) {
        return filter->SharedMesh()->GetBounds();
    }
    if (const auto* box = object.GetComponent<engine::BoxCollider>()) {
        return engine::Bounds(box->Center(), box->Size());
    }
    return std::nullopt;
}

std::string Utils::GetMeshName(const engine::SceneObject* object) {
    if (object == nullptr) {
        return {};
    }
    const auto* filter = object->GetComponent<engine::MeshFilter>();
    if (filter == nullptr || !filter->SharedMesh()) {
        return {};
    }
    return filter->SharedMesh()->Name();
}

} // namespace stowly
