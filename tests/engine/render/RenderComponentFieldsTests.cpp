/*
 * Feeds JSON to the components of one scene object and its child through Json::Read, then checks
 * the outcome through their getters, so a renamed or dropped key fails here. Models and materials
 * are given by asset name, and the pointers they resolve to are compared with what the loaders
 * return.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Scene files set these fields by their described names.
TEST(RenderComponentFields, SceneJsonSetsCamerasRenderersAndLights) {
    SceneObject& object = Scenes::Create("Fields").CreateObject("Object");
    Camera& camera = object.AddComponent<Camera>();
    Json::Read(Json::ParseWithComments(R"({"_orthographic": true, "_orthographicSize": 10, "_depth": 2,
        "_clearFlags": "Depth", "_cullingMask": 33, "_backgroundColor": "#91DBD7", "_rect": {"x": 0, "y": 0.5,
        "width": 1, "height": 0.5}})"),
               camera);
    EXPECT_TRUE(camera.Orthographic());
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 10.0f);
    EXPECT_FLOAT_EQ(camera.Depth(), 2.0f);
    EXPECT_EQ(camera.ClearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(camera.CullingMask(), 33u);
    // The green byte of #91DBD7 is DB, which is 219, so the getter must return the authored
    // 219/255, about 0.859, without a conversion to linear.
    EXPECT_NEAR(camera.BackgroundColor().g, 219.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(camera.GetRect().y, 0.5f);

    MeshFilter& filter = object.AddComponent<MeshFilter>();
    Json::Read(nlohmann::json{{"_model", "items/mug"}}, filter);
    ASSERT_NE(filter.SharedMesh(), nullptr);
    EXPECT_GT(filter.SharedMesh()->TriangleCount(), 0u);
    // Loading the same name again must give the very same mesh, so filters naming one model share
    // it.
    EXPECT_EQ(MeshFilter::LoadModel("items/mug"), filter.SharedMesh());

    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    Json::Read(nlohmann::json{{"_materials", {"default", "glass"}}, {"_castShadows", false}}, renderer);
    ASSERT_EQ(renderer.SharedMaterials().size(), 2u);
    EXPECT_EQ(renderer.SharedMaterials()[1], Material::Load("glass"));
    EXPECT_FALSE(renderer.CastShadows());
    // Writing gives back the asset names. The extra parentheses keep the commas inside the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(Json::Write(renderer)["_materials"], (nlohmann::json{"default", "glass"}));

    Light& light = object.AddComponent<Light>();
    Json::Read(nlohmann::json{{"_intensity", 2.0}, {"_shadows", false}}, light);
    EXPECT_FLOAT_EQ(light.Intensity(), 2.0f);
    EXPECT_FALSE(light.Shadows());

    LineRenderer& line = object.CreateChild("Line").AddComponent<LineRenderer>();
    Json::Read(Json::ParseWithComments(R"({"_positions": [[0, 0, 0], [1, 0, 0]], "_startWidth": 0.2,
        "_textureMode": "Stretch", "_scrollSpeed": 1.5})"),
               line);
    EXPECT_EQ(line.Positions().size(), 2u);
    EXPECT_FLOAT_EQ(line.StartWidth(), 0.2f);
    EXPECT_EQ(line.TextureMode(), LineTextureMode::Stretch);
    // The speed must also land in the line's property block, where its name is `_ScrollSpeed`,
    // with a capital unlike the JSON key.
    EXPECT_FLOAT_EQ(line.GetPropertyBlock().Find("_ScrollSpeed")->numbers[0], 1.5f);
}

} // namespace
} // namespace engine
