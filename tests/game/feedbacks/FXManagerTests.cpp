/*
 * Checks how FXManager gathers effects from the children of its holders and hands them out. A
 * request takes the first effect in its type's pool that is not playing, moves it to the wanted
 * place and starts it, at once or after a delay in game time. When the whole pool is playing the
 * request gets null, so callers have to expect that. The last case runs the same path over the
 * game's own template.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/Transform.h"
#include "tests/game/EffectsFixture.h"

namespace stowly {
namespace {

// Two poofs and one big poof; the box-unpack holder has an object without an effect, which stays out.
constexpr const char* ManagerText = R"({
    "name": "FX",
    "components": [{"type": "FXManager"}],
    "children": [
        {"name": "poof", "children": [
            {"name": "A", "components": [{"type": "ParticleSystem", "duration": 0.5, "looping": false, "startLifetime": {"min": 0.3, "max": 0.3},
                "playOnAwake": false, "rateOverTime": 20}, {"type": "Vfx", "_particleSystem": "poof/A:ParticleSystem"}]},
            {"name": "B", "components": [{"type": "ParticleSystem", "duration": 0.5, "looping": false, "startLifetime": {"min": 0.3, "max": 0.3},
                "playOnAwake": false, "rateOverTime": 20}, {"type": "Vfx", "_particleSystem": "poof/B:ParticleSystem"}]}
        ]},
        {"name": "big_poof", "children": [
            {"name": "A", "components": [{"type": "ParticleSystem", "duration": 0.5, "looping": false, "startLifetime": {"min": 0.3, "max": 0.3},
                "playOnAwake": false, "rateOverTime": 20}, {"type": "Vfx", "_particleSystem": "big_poof/A:ParticleSystem"}]}
        ]},
        {"name": "box_unpack", "children": [{"name": "Plain"}]}
    ]
})";

class FXManagerTest : public testing::EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        manager = Build(ManagerText).GetComponent<FXManager>();
        // The manager gets a frame after it is built, before its pools are read.
        Frame();
    }
    FXManager* manager = nullptr;
};

TEST_F(FXManagerTest, PoolsComeFromLowerCaseChildrenInChildOrder) {
    ASSERT_EQ(manager->Pool(FXType::Poof).size(), 2u);
    EXPECT_EQ(manager->Pool(FXType::Poof)[0]->GetSceneObject().Name(), "A");
    EXPECT_EQ(manager->Pool(FXType::Big_Poof).size(), 1u);
    EXPECT_TRUE(manager->Pool(FXType::Box_Unpack).empty()) << "only children with an effect join";
    EXPECT_TRUE(manager->Pool(FXType::Stars_Surface).empty()) << "a type without a holder has no pool";
    // A type without a pool is refused with null, just like a full pool.
    EXPECT_EQ(manager->PlayEffect({}, FXType::Stars_Surface), nullptr);
    // Holder names are lower case, but this lookup takes the exact spelling of the type, so a
    // holder's name does not work here.
    EXPECT_EQ(FXManager::GetEffectType("Big_Poof"), FXType::Big_Poof);
    EXPECT_EQ(FXManager::GetEffectType("big_poof"), std::nullopt) << "exact names only";
}

TEST_F(FXManagerTest, AFullPoolRefusesUntilAnEffectFinishes) {
    quillora::Vfx* first = manager->PlayEffect({1, 2, 3}, FXType::Poof);
    // The first effect is already playing, so the second request moves on to the next one in the
    // pool.
    quillora::Vfx* second = manager->PlayEffect({4, 5, 6}, FXType::Poof);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetTransform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_TRUE(first->MainSystem()->IsPlaying());
    EXPECT_EQ(manager->PlayEffect({}, FXType::Poof), nullptr) << "every poof plays";
    // An effect emits for 0.5 s and its particles live 0.3 s, so it is over after about 0.8 s and
    // both are free by 1.5 s.
    Seconds(1.5);
    EXPECT_EQ(manager->PlayEffect({7, 7, 7}, FXType::Poof), first) << "the first finished one, in pool order";
}

TEST_F(FXManagerTest, DelayedRequestsWaitInGameTimeAndMayShareAnEffect) {
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(90, {0, 1, 0});
    // A delay does not reserve the effect. The pool has one entry, so the second request receives
    // the same object and its position replaces the first.
    quillora::Vfx* early = manager->PlayEffect({1, 0, 0}, FXType::Big_Poof, 0.5f);
    quillora::Vfx* late = manager->PlayEffect({2, 0, 0}, turn, FXType::Big_Poof, 0.5f);
    EXPECT_EQ(early, late) << "not playing yet, so free again";
    EXPECT_EQ(late->GetTransform().Position(), engine::Vector3(2, 0, 0));
    engine::Time::SetTimeScale(0.0f);
    // A full second of frames is twice the delay, yet no game time passes at scale 0, so the wait
    // does not move on.
    Seconds(1.0);
    EXPECT_FALSE(late->MainSystem()->IsPlaying()) << "a paused game holds delayed effects back";
    engine::Time::SetTimeScale(1.0f);
    // Now 0.6 s of game time exceed the 0.5 s delay, and the effect, which lasts about 0.8 s, is
    // still running when it is checked.
    Seconds(0.6);
    EXPECT_TRUE(late->MainSystem()->IsPlaying());
    manager->StopAllEffects();
    Seconds(1.0);
    EXPECT_FALSE(late->MainSystem()->IsPlaying());
}

TEST_F(FXManagerTest, TheGameTemplateFillsEveryPoolWithEffectsThatPlay) {
    engine::SceneObject& object = engine::Resources::LoadTemplate("effects/FXManager")->Instantiate(nullptr);
    FXManager& game = *object.GetComponent<FXManager>();
    Frame();
    // Num closes the list of types and serves as their count. A type added before it needs a
    // holder with at least two effects in the template, or this loop fails.
    for (int type = 0; type < static_cast<int>(FXType::Num); ++type) {
        EXPECT_GE(game.Pool(static_cast<FXType>(type)).size(), 2u) << type;
        quillora::Vfx* effect = game.PlayEffect({0, 1, 0}, static_cast<FXType>(type));
        ASSERT_NE(effect, nullptr) << type;
        // A few frames pass so that the effect has really started and is alive when asked.
        Frame(3);
        EXPECT_TRUE(effect->MainSystem()->IsAlive()) << type;
    }
    // The message after the check is evaluated just on failure, so front is not called on an empty
    // log.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

} // namespace
} // namespace stowly
