/*
 * Checks that many small props are merged into one mesh with a sub-mesh per material. Props are
 * made below a root object, each with its own mesh and materials, and the batcher on a second
 * object gathers them. Batch writes the merged mesh and the material list to the filter and
 * renderer beside the batcher and switches the source renderers off, and the tests read both
 * sides.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Mesh.h"
#include "game/kit/RuntimeStaticBatcher.h"
#include "tests/game/kit/KitFixture.h"

namespace stowly {
namespace {

/// A triangle for each of `materials` sub-meshes, side by side.
std::shared_ptr<engine::Mesh> Triangles(int subMeshes) {
    // Sub-mesh i uses the vertices 3i to 3i + 2 and spans x from i to i + 1. With three sub-meshes
    // the last one uses vertices 6, 7 and 8 and reaches x = 3.
    auto mesh = std::make_shared<engine::Mesh>("Props");
    std::vector<engine::Vector3> positions;
    for (int i = 0; i < subMeshes; ++i) {
        const auto x = static_cast<float>(i);
        positions.insert(positions.end(), {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}});
    }
    mesh->SetPositions(positions);
    for (int i = 0; i < subMeshes; ++i) {
        const auto base = static_cast<std::uint32_t>(3 * i);
        const std::uint32_t indices[] = {base, base + 1, base + 2};
        // SetTriangles fills the first sub-mesh; the others are appended after it, so sub-mesh
        // numbers follow the order of the materials.
        if (i == 0) {
            mesh->SetTriangles({indices[0], indices[1], indices[2]});
        } else {
            mesh->AddSubMesh(indices);
        }
    }
    return mesh;
}

class RuntimeStaticBatcherTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        root = &Object("Props");
        batcherObject = &Object("Batch");
        // The batcher's results go to these two components, so they are put on its object before
        // it.
        batcherObject->AddComponent<engine::MeshFilter>();
        batcherObject->AddComponent<engine::MeshRenderer>();
        batcher = &batcherObject->AddComponent<RuntimeStaticBatcher>();
        batcher->SetSourcesRoot(root);
    }

    engine::MeshRenderer& Prop(const char* name, const std::shared_ptr<engine::Mesh>& mesh,
                               std::vector<std::shared_ptr<engine::Material>> materials, const engine::Vector3& at) {
        engine::SceneObject& object = root->CreateChild(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
        engine::MeshRenderer& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterials(std::move(materials));
        return renderer;
    }

    // Dereferences the merged mesh, so it is meant for use after Batch has produced one.
    const engine::Mesh& Batched() const { return *batcherObject->GetComponent<engine::MeshFilter>()->SharedMesh(); }
    const std::vector<std::shared_ptr<engine::Material>>& BatchMaterials() const {
        return batcherObject->GetComponent<engine::MeshRenderer>()->SharedMaterials();
    }

    engine::SceneObject* root = nullptr;
    engine::SceneObject* batcherObject = nullptr;
    RuntimeStaticBatcher* batcher = nullptr;
};

TEST_F(RuntimeStaticBatcherTest, OneSubMeshPerMaterialInOrderOfFirstAppearance) {
    const auto wood = engine::Material::Load("default");
    const auto glass = engine::Material::Load("glass");
    const auto glow = engine::Material::Load("emissive");
    // The shelf is created first and fixes the order wood, glass, glow. The vase adds no material
    // of its own: its triangle joins the shelf's glass, giving 3 + 3 = 6 indices there.
    engine::MeshRenderer& shelf = Prop("Shelf", Triangles(3), {wood, glass, glow}, {0, 0, 0});
    engine::MeshRenderer& vase = Prop("Vase", Triangles(1), {glass}, {5, 0, 0});
    batcher->Batch();

    ASSERT_EQ(BatchMaterials().size(), 3u);
    EXPECT_EQ(BatchMaterials()[0], wood);
    EXPECT_EQ(BatchMaterials()[1], glass);
    EXPECT_EQ(BatchMaterials()[2], glow);
    const engine::Mesh& mesh = Batched();
    EXPECT_EQ(mesh.Name(), RuntimeStaticBatcher::BatchName);
    ASSERT_EQ(mesh.SubMeshes().size(), 3u);
    EXPECT_EQ(mesh.SubMeshes()[1].indexCount, 6u) << "the shelf's glass and the vase share one sub-mesh";
    EXPECT_FALSE(shelf.Enabled());
    EXPECT_FALSE(vase.Enabled());
    // The vase stands at x = 5 and its triangle is one unit wide, so the merged mesh reaches 6.
    EXPECT_FLOAT_EQ(mesh.GetBounds().Max().x, 6.0f) << "pieces keep where they stood";
}

TEST_F(RuntimeStaticBatcherTest, BatchingAgainReusesTheMeshAndCountsSwitchedOffSources) {
    const auto wood = engine::Material::Load("default");
    Prop("A", Triangles(1), {wood}, {0, 0, 0});
    Prop("B", Triangles(1), {wood}, {2, 0, 0});
    batcher->Batch();
    const engine::Mesh* first = &Batched();
    // Copied as a number, because the second run refills the same mesh and the pointer would then
    // show the new count.
    const std::size_t triangles = first->TriangleCount();
    // The first run has switched both source renderers off. They must still count as sources, or
    // this run would find nothing and lose the two triangles.
    batcher->Batch();
    EXPECT_EQ(&Batched(), first);
    EXPECT_EQ(Batched().TriangleCount(), triangles);
    EXPECT_EQ(triangles, 2u);
}

TEST_F(RuntimeStaticBatcherTest, AFilterWithoutMeshIsLoggedAndSkippedAndOneWithoutRendererIgnored) {
    engine::SceneObject& empty = root->CreateChild("Empty");
    empty.AddComponent<engine::MeshFilter>();
    engine::MeshRenderer& stays = empty.AddComponent<engine::MeshRenderer>();
    engine::SceneObject& bare = root->CreateChild("Bare");
    bare.AddComponent<engine::MeshFilter>().SetSharedMesh(Triangles(1));
    // One child has a renderer but no mesh and is logged; the other has a mesh but no renderer and
    // is passed over silently. That makes exactly one message.
    EXPECT_TRUE(batcher->CollectSources().empty());
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("Not readable mesh: 'Empty'"), std::string::npos);
    batcher->Batch();
    // A source that was skipped isn't part of the merged mesh, so its renderer must stay on.
    EXPECT_TRUE(stays.Enabled());
}

} // namespace
} // namespace stowly
