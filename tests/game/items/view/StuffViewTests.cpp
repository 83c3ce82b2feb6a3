/*
 * Runs an item's StuffView inside a small real scene and checks what a player would notice:
 * materials, shadows, red outline, touch collider, bounds and camera visibility. The fixture makes
 * a fresh scene per test, and its View helper builds an item with mesh, renderer, collider and
 * view. Tests then move the view between Normal, NoSnap and Invalid and read the renderer,
 * collider or outline child back. Most effects are checked right after the call, but the outline
 * of a view with a mesh depends on normals computed by the worker pool, so those tests run frames
 * before they look at it.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/WorkerPool.h"
#include "engine/core/Log.h"
#include "engine/core/types/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/view/StuffMaterials.h"
#include "game/items/view/StuffView.h"

namespace stowly {
namespace {

using State = StuffView::ViewState;

/// A cube of 24 vertices (four per face), so that every corner is shared by three faces with different normals.
std::shared_ptr<engine::Mesh> Cube() {
    // Builds the faces one at a time, two per axis, and gives each its own four vertices carrying
    // the face normal. That makes 6 * 4 = 24 vertices and 6 * 6 = 36 indices. The cube is centred
    // on the origin with a side of one, which the bounds and camera tests rely on for their
    // numbers.
    auto mesh = std::make_shared<engine::Mesh>("cube");
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> normals;
    std::vector<std::uint32_t> indices;
    const engine::Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) {
            // The other two axes, found by wrapping modulo 3, span the face. For axis 0 and sign
            // -1, n is (-1, 0, 0), u is (0, 0.5, 0) and v is (0, 0, 0.5), so the first corner is
            // (-0.5, -0.5, -0.5).
            const engine::Vector3 n = axes[axis] * sign;
            const engine::Vector3 u = axes[(axis + 1) % 3] * 0.5f;
            const engine::Vector3 v = axes[(axis + 2) % 3] * 0.5f;
            // Has to be read before the four corners are added: it is the index of the face's
            // first vertex, so the six faces start at 0, 4, 8, 12, 16 and 20.
            const auto base = static_cast<std::uint32_t>(positions.size());
            for (const engine::Vector3& corner :
                 {n * 0.5f - u - v, n * 0.5f + u - v, n * 0.5f + u + v, n * 0.5f - u + v}) {
                positions.push_back(corner);
                normals.push_back(n);
            }
            for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
                indices.push_back(base + i);
            }
        }
    }
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

class StuffViewTest : public ::testing::Test {
protected:
    // The layers must exist before a view is created, because creation already puts the object on
    // the items' layer. The worker pool is made deterministic so that the outline tests can count
    // on a fixed number of frames for the smoothed normals to arrive.
    void SetUp() override {
        GameLayers::Define();
        // The outline template names these, as the application registers them at start.
        engine::Types::Register<engine::MeshFilter>("MeshFilter");
        engine::Types::Register<engine::MeshRenderer>("MeshRenderer");
        engine::WorkerPool::SetDeterministic(true);
        scene = &engine::Scenes::Create("Views");
    }
    void TearDown() override {
        // The frame comes after the unload, so that work the engine puts off to the next frame is
        // run before another test makes its scene.
        engine::Scenes::Unload(*scene);
        Frames(1);
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The frame time is handed in as a fixed sixtieth of a second, so the outcome doesn't
            // depend on how fast the test machine runs.
            engine::FrameLoop::RunFrame(1.0 / 60.0, false);
        }
    }

    /// An item object with a cube mesh, a renderer of `material`, a box collider of `colliderSize` and a view.
    StuffView& View(engine::Vector3 colliderSize = {1, 1, 1}, std::shared_ptr<engine::Mesh> mesh = Cube(),
                    std::shared_ptr<engine::Material> material = engine::Material::Load("default")) {
        engine::SceneObject& object = scene->CreateObject("Item");
        object.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
        object.AddComponent<engine::BoxCollider>().SetSize(colliderSize);
        // The view is added last, when mesh, renderer and collider are already there. Its creation
        // acts on the collider at once, as the test on layer and trigger below shows, so another
        // order would test a different item.
        return object.AddComponent<StuffView>();
    }

    // Dereferences without a check, so the view's object must have a box collider. Items from View
    // do.
    static engine::BoxCollider& Box(StuffView& view) { return *view.GetComponent<engine::BoxCollider>(); }

    // Points to a scene that the engine's scene list keeps; SetUp sets it for each test and
    // TearDown unloads it.
    engine::Scene* scene = nullptr;
};

TEST_F(StuffViewTest, CreationPutsTheViewOnTheItemsLayerWithASolidCollider) {
    engine::SceneObject& object = scene->CreateObject("Item");
    // The collider starts as a trigger, so the false expected below can come only from creating
    // the view. No frame is run in between, which means the change must happen within
    // AddComponent.
    object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    object.AddComponent<StuffView>();
    EXPECT_EQ(object.Layer(), engine::Layers::NameToLayer(GameLayers::Stuff));
    EXPECT_FALSE(object.GetComponent<engine::BoxCollider>()->IsTrigger());
}

TEST_F(StuffViewTest, SmallTouchCollidersGrowAndComeBack) {
    struct Case {
        engine::Vector3 size;
        engine::Vector3 enlarged;
    };
    // A unit cube grows by half to 1.5. A tiny box grows by a larger share, 0.1 to 0.3 and 0.05 to
    // 0.1 on its thin side, so a finger can still hit it. A box of two units is big enough and
    // keeps its size.
    for (const Case& c : {Case{{1, 1, 1}, {1.5f, 1.5f, 1.5f}}, Case{{0.1f, 0.05f, 0.1f}, {0.3f, 0.1f, 0.3f}},
                          Case{{2, 2, 2}, {2, 2, 2}}}) {
        StuffView& view = View(c.size);
        view.ReturnToNormalTouchColliderSize();
        EXPECT_EQ(Box(view).Size(), c.size) << "restoring before any enlargement changes nothing";
        view.EnlargeTouchCollider();
        EXPECT_EQ(Box(view).Size(), c.enlarged);
        // Restoring is compared exactly with the starting size. For the two-unit box this also
        // shows that restoring doesn't shrink a collider that was not enlarged in the first place.
        view.ReturnToNormalTouchColliderSize();
        EXPECT_EQ(Box(view).Size(), c.size);
    }
}

TEST_F(StuffViewTest, FloatingLookIsSeeThroughWithoutShadowsAndSharedByItemsOfOneMaterial) {
    StuffView& first = View();
    StuffView& second = View();
    // Kept before the state changes, because NoSnap swaps the renderer's shared material.
    // Comparing pointers at the end shows that Normal puts the very same material back and not an
    // equal copy.
    const std::shared_ptr<engine::Material> original = first.MainRenderer()->SharedMaterial();
    first.UpdateViewIfNeeded(State::NoSnap);
    second.UpdateViewIfNeeded(State::NoSnap);
    const std::shared_ptr<engine::Material> floating = first.MainRenderer()->SharedMaterial();
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floating->IsTransparent());
    EXPECT_EQ(floating->Name(), "floating(transparent)");
    EXPECT_FALSE(first.MainRenderer()->CastShadows());
    EXPECT_EQ(second.MainRenderer()->SharedMaterial(), floating) << "one see-through copy per material";

    // Only the first view returns to Normal; the second keeps floating, so the shared see-through
    // copy must be left as it is when one of its users lets go of it.
    first.UpdateViewIfNeeded(State::Normal);
    EXPECT_EQ(first.MainRenderer()->SharedMaterial(), original);
    EXPECT_TRUE(first.MainRenderer()->CastShadows());
}

TEST_F(StuffViewTest, MaterialsAlreadySeeThroughStayAndRenderersWithoutAListGetTheirSlotsCopies) {
    const std::shared_ptr<engine::Material> glass = engine::Material::Load("glass");
    // The rest of the test means nothing if this material is opaque, hence the assertion. The
    // pointer comparison below then shows that no second see-through copy is made of it.
    ASSERT_TRUE(glass->IsTransparent());
    StuffView& glassy = View({1, 1, 1}, Cube(), glass);
    glassy.UpdateViewIfNeeded(State::NoSnap);
    EXPECT_EQ(glassy.MainRenderer()->SharedMaterial(), glass);

    StuffView& plain = View({1, 1, 1}, Cube(), nullptr);
    plain.MainRenderer()->SetSharedMaterials({});
    plain.UpdateViewIfNeeded(State::NoSnap);
    ASSERT_EQ(plain.MainRenderer()->SharedMaterials().size(), 1u);
    EXPECT_TRUE(plain.MainRenderer()->SharedMaterial()->IsTransparent());
    plain.UpdateViewIfNeeded(State::Normal);
    EXPECT_TRUE(plain.MainRenderer()->SharedMaterials().empty()) << "the slot materials are drawn again";
}

TEST_F(StuffViewTest, AskingForTheSameStateChangesNothingEvenWhenViewsBelowDiffer) {
    StuffView& outer = View();
    engine::SceneObject& inner = scene->CreateObject("Inner");
    inner.SetParent(&outer.GetSceneObject(), false);
    inner.AddComponent<engine::MeshFilter>().SetSharedMesh(Cube());
    inner.AddComponent<engine::MeshRenderer>().SetSharedMaterial(engine::Material::Load("default"));
    StuffView& innerView = inner.AddComponent<StuffView>();

    innerView.UpdateViewIfNeeded(State::NoSnap);
    // The outer view is in Normal from the start, so this request ends early and is not passed
    // down. The inner view therefore keeps the NoSnap it was given directly, although the two now
    // differ.
    outer.UpdateViewIfNeeded(State::Normal);
    EXPECT_EQ(innerView.CurrentViewState(), State::NoSnap);
    EXPECT_TRUE(innerView.MainRenderer()->SharedMaterial()->IsTransparent());

    // Here the outer state does change, from Normal to Invalid, and the inner view is taken along.
    // Its see-through material goes away too, since that look belongs to NoSnap.
    outer.UpdateViewIfNeeded(State::Invalid);
    EXPECT_EQ(innerView.CurrentViewState(), State::Invalid) << "a change reaches the views below";
    EXPECT_FALSE(innerView.MainRenderer()->SharedMaterial()->IsTransparent());
}

TEST_F(StuffViewTest, OneOutlineIsBuiltOnceTheSmoothedNormalsAreThere) {
    const std::shared_ptr<engine::Mesh> mesh = Cube();
    StuffView& view = View({1, 1, 1}, mesh);
    // All three changes happen before any frame, so the view enters Invalid twice while the
    // normals are still outstanding. A second request must join the first one, or the item would
    // end up with two outline children.
    view.UpdateViewIfNeeded(State::Invalid);
    view.UpdateViewIfNeeded(State::Normal);
    view.UpdateViewIfNeeded(State::Invalid);
    EXPECT_EQ(view.RedOutline(), nullptr) << "the outline waits for the worker";
    Frames(2);
    ASSERT_NE(view.RedOutline(), nullptr);
    EXPECT_TRUE(view.FinishedNormalsCalculation());
    EXPECT_EQ(view.GetSceneObject().ChildCount(), 1u) << "two changes to Invalid made one outline";
    EXPECT_TRUE(view.RedOutline()->ActiveSelf());
    // The outline draws the item's own mesh and not a copy. The smoothed normals are stored on
    // that mesh as a separate set, one per vertex, beside the normals used for shading.
    EXPECT_EQ(view.RedOutline()->GetComponent<engine::MeshFilter>()->SharedMesh(), mesh);

    ASSERT_EQ(mesh->OutlineNormals().size(), mesh->VertexCount());
    // Vertex 0 is (-0.5, -0.5, -0.5). Its three faces have the normals -x, -y and -z, which
    // average to (-1, -1, -1) / sqrt(3), the same direction as the corner itself, so the dot
    // product is 1. An unsmoothed face normal would give about 0.577.
    const engine::Vector3 corner = mesh->Positions()[0];
    const engine::Vector3 smoothed = mesh->OutlineNormals()[0];
    EXPECT_NEAR(smoothed.Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(engine::Vector3::Dot(smoothed, corner.Normalized()), 1.0f, 1e-5f)
        << "a cube corner's smoothed normal points out of the corner";
}

TEST_F(StuffViewTest, OutlineFollowsTheStateAndHidesWithTheRenderer) {
    StuffView& view = View();
    view.UpdateViewIfNeeded(State::Invalid);
    Frames(2);
    ASSERT_NE(view.RedOutline(), nullptr);
    view.SetVisibility(false);
    // The state is Invalid already, so UpdateViewIfNeeded would do nothing here. SetViewType
    // applies the look again regardless, which lets the test see how visibility and state combine.
    view.SetViewType(State::Invalid);
    EXPECT_FALSE(view.RedOutline()->ActiveSelf()) << "a hidden view shows no outline, also when invalid";
    view.SetVisibility(true);
    view.SetViewType(State::Invalid);
    EXPECT_TRUE(view.RedOutline()->ActiveSelf());
    view.UpdateViewIfNeeded(State::Normal);
    EXPECT_FALSE(view.RedOutline()->ActiveSelf());
}

TEST_F(StuffViewTest, AViewWithoutMeshGetsAnOutlineWithoutSmoothedNormals) {
    StuffView& view = View({1, 1, 1}, nullptr);
    view.UpdateViewIfNeeded(State::Invalid);
    // Checked before any frame has run: without a mesh there is no work to wait for. The outline
    // itself is looked for after one frame.
    EXPECT_TRUE(view.FinishedNormalsCalculation()) << "nothing to smooth finishes at once";
    Frames(1);
    EXPECT_NE(view.RedOutline(), nullptr);
}

TEST_F(StuffViewTest, BoundsCoverChildRenderersThatStickOut) {
    StuffView& view = View({1, 1, 1});
    engine::SceneObject& handle = scene->CreateObject("Handle");
    handle.SetParent(&view.GetSceneObject(), false);
    // The handle's cube spans x from 0.5 to 1.5 and sticks out of the item's -0.5 to 0.5. The
    // other child is scaled to half size and spans -0.25 to 0.25, so it lies wholly inside and
    // can't widen the bounds.
    handle.GetTransform().SetLocalPosition({1, 0, 0});
    handle.AddComponent<engine::MeshFilter>().SetSharedMesh(Cube());
    handle.AddComponent<engine::MeshRenderer>();
    engine::SceneObject& inside = scene->CreateObject("Inside");
    inside.SetParent(&view.GetSceneObject(), false);
    inside.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    inside.AddComponent<engine::MeshFilter>().SetSharedMesh(Cube());
    inside.AddComponent<engine::MeshRenderer>();

    EXPECT_EQ(view.EnlargeBoundsRenderers().size(), 1u) << "only the handle sticks out";
    EXPECT_EQ(view.AllRenderers().size(), 3u);
    const engine::Bounds bounds = view.Bounds();
    // Together the renderers span x from -0.5 to 1.5, with the centre at 0.5. The offset leads
    // from that centre back to the item's position at 0, hence -0.5.
    EXPECT_FLOAT_EQ(bounds.Min().x, -0.5f);
    EXPECT_FLOAT_EQ(bounds.Max().x, 1.5f);
    EXPECT_FLOAT_EQ(view.OffsetToCenter().x, -0.5f);
}

TEST_F(StuffViewTest, AViewWithoutRendererMeasuresZeroAndIsNeverVisible) {
    engine::SceneObject& object = scene->CreateObject("Bare");
    StuffView& view = object.AddComponent<StuffView>();
    int warnings = 0;
    // The handler writes to a local variable by reference while the subscription would last as
    // long as the application. It has to be removed before the test returns, or a later log
    // message would write to a variable that is gone.
    const auto token = engine::Log::MessageLogged().SubscribeFor(
        engine::ApplicationLifetime(), [&warnings](const engine::LogEntry& entry) {
            warnings += entry.message.find("no renderer for stuff") != std::string::npos ? 1 : 0;
        });
    EXPECT_EQ(view.Bounds(), engine::Bounds());
    EXPECT_FALSE(view.IsVisible());
    // Bounds and IsVisible each look for the renderer, which gives at least two warnings. The
    // check leaves room for a call that asks more than once.
    EXPECT_GE(warnings, 2) << "every ask for the renderer warns";
    engine::Log::MessageLogged().Unsubscribe(token);
}

TEST_F(StuffViewTest, CollidersFollowVisibility) {
    StuffView& view = View();
    view.SetVisibility(false);
    // Asking for the collider doesn't override being hidden. After the view is shown again the
    // test repeats the request, so it makes no claim that showing alone turns the collider on.
    view.EnableCollider(true);
    EXPECT_FALSE(Box(view).Enabled()) << "a hidden view can't be touched";
    view.SetVisibility(true);
    view.EnableCollider(true);
    EXPECT_TRUE(Box(view).Enabled());
    view.MarkColliderAsTrigger();
    EXPECT_TRUE(Box(view).IsTrigger());
    view.MarkColliderAsNotTrigger();
    EXPECT_FALSE(Box(view).IsTrigger());
}

TEST_F(StuffViewTest, SeenByACameraWhoseFrustumAndLayersTakeItWithoutAnyFrameDrawn) {
    StuffView& view = View();
    EXPECT_FALSE(view.IsVisibleByAnyCamera()) << "no camera";
    engine::SceneObject& eye = scene->CreateObject("Eye");
    // The camera stands at z = -10 and looks along +z. The item at the origin is in front of it,
    // at x = 20 it is far outside the narrow orthographic view, and at z = -20 it is ten units
    // behind.
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(2);
    EXPECT_TRUE(view.IsVisibleByAnyCamera()) << "in front of the camera, nothing drawn";
    view.GetTransform().SetPosition({20, 0, 0});
    EXPECT_FALSE(view.IsVisibleByAnyCamera()) << "beside the view";
    view.GetTransform().SetPosition({0, 0, -20});
    EXPECT_FALSE(view.IsVisibleByAnyCamera()) << "behind the camera";
    // Moved back into view first, so that the layer mask is the one thing left that can hide the
    // item. In the same way the full mask is restored before visibility is switched off.
    view.GetTransform().SetPosition({0, 0, 0});
    camera.SetCullingMask(~engine::Layers::Bit(view.GetSceneObject().Layer()));
    EXPECT_FALSE(view.IsVisibleByAnyCamera()) << "the camera leaves the items' layer out";
    camera.SetCullingMask(~0U);
    view.SetVisibility(false);
    EXPECT_FALSE(view.IsVisibleByAnyCamera()) << "a hidden view is not drawn";
}

} // namespace
} // namespace stowly
