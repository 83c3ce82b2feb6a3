#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/placement/PhysicsHelper.h"

namespace engine {
class Camera;
class Canvas;
class Sprite;
class Texture2D;
} // namespace engine

namespace stowly {

/// Small helpers shared by everything that places items: object IDs, rounding to the snapping grid, curves and
/// component searches through the physics world. Main thread only, except `SmoothNormals`.
class Utils {
public:
    /// The world size of one grid cell, the same for every grid, rail spacing and item size.
    static constexpr float CellSize = 0.25f;

    /// Names of the object's ancestors from the scene root down to it, joined by "/": the ID of a level object.
    static std::string GetObjectPath(const engine::SceneObject& object);

    /// Each selected component becomes max(cellSize, n × cellSize), n the nearest whole number of cells (halves to
    /// even); the others stay.
    static engine::Vector3 RoundSizeForGrid(const engine::Vector3& size, float cellSize, bool roundX, bool roundY,
                                            bool roundZ);
    /// `bb` with its size rounded as above, its centre kept.
    static engine::Bounds RoundBoundsForGrid(const engine::Bounds& bb, float cellSize, bool roundX, bool roundY,
                                             bool roundZ);
    /// The nearest whole multiple of `cellSize`, halves to even.
    static float RoundToCellsSize(float val, float cellSize);
    /// The next whole multiple of `cellSize` at or above `val`.
    static float CeilToCellsSize(float val, float cellSize);

    /// The product over the axes of (smaller maximum − larger minimum), unclamped: a factor is negative where the
    /// boxes are apart on that axis.
    static float GetBoundsIntersectionVolume(const engine::Bounds& a, const engine::Bounds& b);

    /// The middle of the screen, in pixels.
    static engine::Vector2 ScreenCenter();
    /// World units per screen pixel of an orthographic camera: 2 × its orthographic size ÷ the screen height. With
    /// no camera the main one; 0 when there is none either.
    static float ScreenToWorldScale(const engine::Camera* camera);
    /// The screen rectangle of `bounds` from the screen points of (min x, max y, 0) and (max x, min y, 0), with y
    /// counted from the top of the screen: x = first.x, y = screen height − first.y, width = second.x − first.x,
    /// height = first.y − second.y.
    static engine::Rect BoundsToScreenRect(const engine::Camera& camera, const engine::Bounds& bounds);

    static engine::Vector2 CubicBezier2DAt(const engine::Vector2& origin, const engine::Vector2& c1,
                                           const engine::Vector2& c2, const engine::Vector2& destination, float t);
    static engine::Vector3 CubicBezier3DAt(const engine::Vector3& origin, const engine::Vector3& c1,
                                           const engine::Vector3& c2, const engine::Vector3& destination, float t);
    /// `worldPos` as `camera` shows it, then as a point of the canvas's rectangle seen through the canvas's own
    /// camera (none for an overlay): (x, y, 0) in the canvas's local units; zero when the canvas has no rectangle.
    static engine::Vector3 WorldSpaceToCanvasSpace(const engine::Camera& camera, const engine::Canvas& parentCanvas,
                                                   const engine::Vector3& worldPos);
    /// The point of segment ab nearest to p; a for a zero-length segment.
    static engine::Vector3 ClosestPointOnLineSegment(const engine::Vector3& a, const engine::Vector3& b,
                                                     const engine::Vector3& p);

    /// Calls `call` once after `delay` seconds of scaled time while `owner` lives; at once for 0 or less.
    template <class Owner>
    static void DelayedCall(const Owner& owner, float delay, std::function<void()> call);

    /// Every vertex takes the normalised sum of the normals of all vertices at exactly its position (no tolerance);
    /// vertices alone at their position keep theirs. Reads only its arguments, so any thread may call it.
    static std::vector<engine::Vector3> SmoothNormals(const std::vector<engine::Vector3>& vertices,
                                                      const std::vector<engine::Vector3>& normals);

    /// The object's T, added when missing.
    template <class T>
    static T& GetOrAddComponent(engine::SceneObject& object);

    /// The T on each collider that overlaps `bb` (all layers, in creation order), skipping those under
    /// `exceptChildrenOf` when given.
    template <class T>
    static std::vector<T*> GetAllInBounds(const engine::Bounds& bb, const engine::SceneObject* exceptChildrenOf);

    /// Among the colliders within `searchRadius` of `pos` (all layers) that carry a T (or whose parent does, with
    /// `checkParentAlso`) and do not lie under `exceptChildrenOf`: the T whose collider's closest point is nearest
    /// to `pos`, the first on a tie. `closestPoint` gets that point, zero when none is found.
    template <class T>
    static T* GetClosest(const engine::Vector3& pos, float searchRadius, bool checkParentAlso,
                         const engine::SceneObject* exceptChildrenOf, engine::Vector3& closestPoint);
    template <class T>
    static T* GetClosest(const engine::Vector3& pos, float searchRadius, bool checkParentAlso,
                         engine::Vector3& closestPoint) {
        return GetClosest<T>(pos, searchRadius, checkParentAlso, nullptr, closestPoint);
    }
    /// The same from the bottom centre of the collider's bounds, skipping the collider's own object.
    template <class T>
    static T* GetClosest(const engine::Collider& collider, float searchRadius, bool checkParentAlso,
                         engine::Vector3& closestPoint);

    /// The first T under the root objects, scene by scene and root by root.
    template <class T>
    static T* FindObjectInOpenScenes(bool includeInactive);
    template <class T>
    static T* FindObjectInScene(const engine::Scene& scene, bool includeInactive);
    template <class T>
    static std::vector<T*> FindObjectsInScene(const engine::Scene& scene, bool includeInactive);

    /// The name of the shared mesh of the object's mesh filter; empty without object, filter or mesh.
    static std::string GetMeshName(const engine::SceneObject* object);

    /// The object's index among its parent's children; -1 for a root.
    static int GetChildIndex(const engine::SceneObject& object);
    /// The bounds of the first child's renderer grown by every other child's enabled renderer; zero bounds at the
    /// object's position without children (or when the first child draws nothing).
    static engine::Bounds GetAllChildrenBounds(const engine::SceneObject& object);

    /// An image file decoded into a texture; null when it is missing or no image.
    static std::shared_ptr<engine::Texture2D> LoadTexture(const std::filesystem::path& filePath);
    /// A sprite over the whole of an image file with its pivot at the bottom left; null when it can't be read.
    static std::shared_ptr<engine::Sprite> CreateNewSprite(const std::filesystem::path& filePath, float pixelsPerUnit);
    /// The screen's present pixels as a texture; needs a render device (`InvalidOperationError` without one).
    static std::shared_ptr<engine::Texture2D> CaptureScreenshot();

    /// The box in the object's local space that its shape marks: its mesh's bounds, else its box collider's box
    /// (one that is switched off still counts). Shelves, holes and areas read their extent from it.
    static std::optional<engine::Bounds> GetLocalShapeBounds(const engine::SceneObject& object);

private:
    static bool IsUnder(const engine::SceneObject& object, const engine::SceneObject* root) {
        return root != nullptr && object.IsChildOf(*root);
    }
};

} // namespace stowly

#include "engine/tween/Tweens.h"

namespace stowly {

template <class Owner>
void Utils::DelayedCall(const Owner& owner, float delay, std::function<void()> call) {
    if (delay <= 0) {
        call();
        return;
    }
    engine::Tweens::Delay(owner, delay, std::move(call));
}

template <class T>
T& Utils::GetOrAddComponent(engine::SceneObject& object) {
    if (T* found = object.GetComponent<T>()) {
        return *found;
    }
    return object.AddComponent<T>();
}

template <class T>
std::vector<T*> Utils::GetAllInBounds(const engine::Bounds& bb, const engine::SceneObject* exceptChildrenOf) {
    auto& buffer = PhysicsHelper::RequestColliders();
    const std::size_t count =
        engine::Physics::OverlapBox(bb.Center(), bb.Extents(), engine::Quaternion::Identity(), buffer);
    std::vector<T*> found;
    for (std::size_t i = 0; i < count; ++i) {
        engine::SceneObject& object = buffer[i]->GetSceneObject();
        if (IsUnder(object, exceptChildrenOf)) {
            continue;
        }
        if (T* component = object.GetComponent<T>()) {
            found.push_back(component);
        }
    }
    return found;
}

template <class T>
T* Utils::GetClosest(const engine::Vector3& pos, float searchRadius, bool checkParentAlso,
                     const engine::SceneObject* exceptChildrenOf, engine::Vector3& closestPoint) {
    auto& buffer = PhysicsHelper::RequestColliders();
    const std::size_t count = engine::Physics::OverlapSphere(pos, searchRadius, buffer);
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    closestPoint = {};
    for (std::size_t i = 0; i < count; ++i) {
        engine::SceneObject& object = buffer[i]->GetSceneObject();
        if (IsUnder(object, exceptChildrenOf)) {
            continue;
        }
        T* component = object.GetComponent<T>();
        if (component == nullptr && checkParentAlso && object.Parent() != nullptr) {
            component = object.Parent()->GetComponent<T>();
        }
        if (component == nullptr) {
            continue;
        }
        const engine::Vector3 point = buffer[i]->ClosestPoint(pos);
        const float distance = engine::Vector3::Distance(point, pos);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = component;
            closestPoint = point;
        }
    }
    return best;
}

template <class T>
T* Utils::GetClosest(const engine::Collider& collider, float searchRadius, bool checkParentAlso,
                     engine::Vector3& closestPoint) {
    const engine::Bounds bounds = collider.GetBounds();
    const engine::Vector3 bottom = bounds.Center() - engine::Vector3::Up() * bounds.Extents().y;
    return GetClosest<T>(bottom, searchRadius, checkParentAlso, &collider.GetSceneObject(), closestPoint);
}

template <class T>
T* Utils::FindObjectInScene(const engine::Scene& scene, bool includeInactive) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const engine::SceneObject& root = scene.Root(i);
        if (!includeInactive && !root.ActiveInHierarchy()) {
            continue;
        }
        if (T* found = root.GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Utils::FindObjectInOpenScenes(bool includeInactive) {
    for (engine::Scene* scene : engine::Scenes::All()) {
        if (T* found = FindObjectInScene<T>(*scene, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Utils::FindObjectsInScene(const engine::Scene& scene, bool includeInactive) {
    std::vector<T*> found;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const engine::SceneObject& root = scene.Root(i);
        if (includeInactive || root.ActiveInHierarchy()) {
            root.GetComponentsInChildren<T>(found, includeInactive);
        }
    }
    return found;
}

} // namespace stowly
