/*
 * Checks what Grass hands to the shaders about the agents that bend it, by reading the global
 * count and position array back after a frame. Agents come and go through creation, deactivation
 * and destruction, and the array is filled from those that remain, oldest first.
 */
#include <gtest/gtest.h>

#include "engine/render/Shader.h"
#include "game/kit/Grass.h"
#include "game/kit/GrassAgent.h"
#include "tests/game/kit/KitFixture.h"

namespace stowly {
namespace {

class GrassTest : public testing::KitTest {
protected:
    static int Count() {
        return engine::Shader::GetGlobalInt(engine::Shader::PropertyToID(Grass::NumberOfGrassAgents));
    }
    static std::span<const float> Sent() {
        return engine::Shader::GetGlobalVectorArray(engine::Shader::PropertyToID(Grass::Positions));
    }
};

TEST_F(GrassTest, WithoutAgentsTheCountIsZeroAndNoArrayIsSent) {
    Object("Grass").AddComponent<Grass>();
    Frame();
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GrassTest, AgentsAreSentOneUnitUpOldestFirstAndAtMostSixtyFour) {
    Grass& grass = Object("Grass").AddComponent<Grass>();
    std::vector<GrassAgent*> agents;
    // Makes six agents more than fit. Each stands at an x equal to its own number, so a slot shows
    // which agent filled it.
    for (int i = 0; i < Grass::ArraySize + 6; ++i) {
        engine::SceneObject& object = Object("Agent", {static_cast<float>(i), 0, 2});
        agents.push_back(&object.AddComponent<GrassAgent>());
    }
    Frame();
    EXPECT_EQ(Count(), Grass::ArraySize);
    const std::span<const float> sent = Sent();
    // Four floats per agent, so the last slot, 63, starts at float 252.
    ASSERT_EQ(sent.size(), 4u * Grass::ArraySize);
    EXPECT_EQ(sent[0], 0.0f);
    EXPECT_EQ(sent[1], Grass::AgentLift);
    EXPECT_EQ(sent[2], 2.0f);
    EXPECT_EQ(sent[3], 0.0f);
    EXPECT_EQ(sent[4 * (Grass::ArraySize - 1)], static_cast<float>(Grass::ArraySize - 1)) << "the first 64 only";

    // Of 70 agents 68 remain, still enough to fill the array, and agent 2 moves up to the first
    // slot.
    agents[0]->GetSceneObject().SetActive(false);
    engine::SceneObject::Destroy(agents[1]->GetSceneObject());
    Frame(2);
    EXPECT_EQ(Count(), Grass::ArraySize);
    EXPECT_EQ(grass.LastPositions()[0].x, 2.0f) << "inactive and destroyed agents leave the registry";
}

} // namespace
} // namespace stowly
