#pragma once

#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine::testing {

/// A scene of its own for each test: blocks of ground and walls under one surface object, baked on demand.
class NavigationTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;
    static constexpr float AgentRadius = 0.5f;

    void SetUp() override {
        scene = &Scenes::Create("Navigation");
        world = &scene->CreateObject("World");
    }
    void TearDown() override {
        Scenes::Unload(*scene);
        RunFrame();
    }

    static void RunFrame() { FrameLoop::RunFrame(Frame, false); }
    static void RunSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += Frame) {
            RunFrame();
        }
    }

    /// A solid block centred at `center` of full size `size`, below the surface object.
    BoxCollider& Block(const char* name, const Vector3& center, const Vector3& size) {
        SceneObject& object = world->CreateChild(name);
        object.GetTransform().SetPosition(center);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// Ground whose top lies at y = 0, from `minX` to `maxX` and `minZ` to `maxZ`.
    BoxCollider& Ground(const char* name, float minX, float maxX, float minZ, float maxZ) {
        return Block(name, {(minX + maxX) * 0.5f, -0.5f, (minZ + maxZ) * 0.5f}, {maxX - minX, 1.0f, maxZ - minZ});
    }

    /// Bakes what stands under the surface object now, in small tiles so that the tests cross tile edges.
    NavMeshSurface& Bake() {
        NavMeshSurface& surface = world->AddComponent<NavMeshSurface>(); // bakes as it is created
        EXPECT_TRUE(surface.HasData());
        return surface;
    }

    NavMeshAgent& Agent(const char* name, const Vector3& position) {
        SceneObject& object = scene->CreateObject(name);
        object.GetTransform().SetPosition(position);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.SetRadius(AgentRadius);
        return agent;
    }

    Scene* scene = nullptr;
    SceneObject* world = nullptr;
};

} // namespace engine::testing
