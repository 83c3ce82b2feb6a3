#include <string>

#include <gtest/gtest.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/geometry/Mesh.h"

namespace stowly {
namespace {

TEST(BoxContent, TheBoxModelsBuildIntoMeshes) {
    for (const std::string path : {"boxes/moving-box-body", "boxes/moving-box-flap", "boxes/moving-box-filler",
                                   "boxes/premium-box-body", "boxes/premium-box-flap"}) {
        const auto mesh = engine::MeshFilter::LoadModel(path);
        ASSERT_NE(mesh, nullptr) << path;
        EXPECT_GT(mesh->TriangleCount(), 0u) << path;
    }
}

TEST(BoxContent, TheControllerHasAStateForEveryClipTheBoxPlays) {
    const auto controller = engine::AnimationLibrary::Shared().LoadController("MovingBox");
    ASSERT_NE(controller, nullptr);
    for (const char* state : {"Closed", "Open1", "Open2", "Idle"}) {
        EXPECT_GE(controller->Layers().front().FindState(engine::Animator::StringToHash(state)), 0) << state;
    }
}

} // namespace
} // namespace stowly
