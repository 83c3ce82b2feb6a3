/*
 * Fills a given scene with a fixed room for render tests, so that different tests draw the same
 * picture. Constructing the struct does all the work: it sets the contact shadow, places the
 * models, then adds the camera and the light. Small items are set on the table by measuring it, so
 * the table has to be placed before them. The contact shadow is set through RenderSettings, not on
 * the scene.
 */
#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine::testing {

/// A furnished room corner seen from above at an angle, as a level shows it: floor slab and two walls, a few models
/// from assets/models, the orthographic room camera and the warm key light.
struct DioramaScene {
    // Handles for tests that want to change the room. They point at objects created in the scene,
    // and the struct does not delete them.
    Camera* camera = nullptr;
    Light* light = nullptr;
    SceneObject* mug = nullptr;

    // The model's path under the models folder also serves as the object's name. The yaw is in
    // degrees about the vertical axis.
    static SceneObject& Place(Scene& scene, const std::string& model, const Vector3& position, float yaw = 0.0f) {
        SceneObject& object = scene.CreateObject(model);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        object.AddComponent<MeshFilter>().SetModelPath(model);
        object.AddComponent<MeshRenderer>();
        return object;
    }

    /// The top of the room's floor planks.
    static constexpr float FloorTop = 0.14f;

    explicit DioramaScene(Scene& scene) {
        RenderSettings::SetContactShadow(FloorTop, 0.3f, 0.35f);
        Place(scene, "room/corner-kit", {0, 0, 0});
        Place(scene, "furniture/rug", {0.2f, FloorTop, -0.1f});
        Place(scene, "furniture/sofa", {-0.9f, FloorTop, 0.4f}, 90.0f);
        SceneObject& table = Place(scene, "furniture/table", {0.45f, FloorTop, 0.2f});
        Place(scene, "furniture/bookshelf", {0.9f, FloorTop, 1.35f});
        Place(scene, "furniture/potted-plant", {-1.2f, FloorTop, 1.25f});
        Place(scene, "furniture/floor-lamp", {1.2f, FloorTop, -0.9f});
        Place(scene, "boxes/moving-box", {-0.5f, FloorTop, -1.0f}, 20.0f);
        // The table's world bounds already include its position, so their top is the height at
        // which the mug and vase stand. A table model of another height needs no change here.
        const float tableTop = table.GetComponent<MeshRenderer>()->GetBounds().Max().y;
        mug = &Place(scene, "items/mug", {0.35f, tableTop, 0.1f}, 200.0f);
        Place(scene, "items/vase", {0.6f, tableTop, 0.35f});

        SceneObject& rig = scene.CreateObject("RoomCamera");
        rig.SetTag(Camera::MainCameraTag);
        rig.GetTransform().SetPosition({7.0f, 7.5f, -7.0f});
        // Comes after SetPosition(), because the direction to the target depends on where the
        // camera stands.
        rig.GetTransform().LookAt({0.0f, 0.75f, 0.0f});
        camera = &rig.AddComponent<Camera>();
        camera->SetOrthographic(true);
        // This is half the view's height, so 8 units fit from top to bottom. In a 540 by 960 shot
        // that is 120 pixels a unit and 4.5 units across.
        camera->SetOrthographicSize(4.0f);
        // The camera is about 12 units from its target, so the room lies well between the two
        // planes.
        camera->SetNearClipPlane(0.5f);
        camera->SetFarClipPlane(40.0f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({145.0f / 255.0f, 219.0f / 255.0f, 215.0f / 255.0f, 1.0f});

        SceneObject& sun = scene.CreateObject("KeyLight");
        sun.GetTransform().SetRotation(Quaternion::Euler(42.0f, -8.0f, 0.0f));
        light = &sun.AddComponent<Light>();
    }
};

} // namespace engine::testing
