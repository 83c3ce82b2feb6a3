/*
 * Covers the toolkit's small helpers for lists, numbers, vectors and scene objects, with most
 * weight on edge cases such as empty lists, null pointers, inverted ranges and zero-length
 * segments. Tests of randomness seed the engine's shared generator and compare its next value,
 * which reveals how many draws a helper made. Tests of delayed actions count runs of a callback
 * while frames of fixed length are run, so waiting times follow from the number of frames.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "toolkit/extensions/ArrayExtensions.h"
#include "toolkit/extensions/Collection.h"
#include "toolkit/extensions/NumericExtensions.h"
#include "toolkit/extensions/SceneObjectExtensions.h"
#include "toolkit/extensions/VectorExtensions.h"

namespace zorn::extensions {
namespace {

constexpr double Frame = 1.0 / 60.0;
constexpr std::uint32_t Seed = 1234;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::FrameLoop::RunFrame(Frame, false);
    }
}

TEST(ArrayExtensionsTest, ShuffleSwapsFromTheEndWithTheEnginesDraws) {
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random::SetSeed(Seed);
    // The shuffle is spelled out here as the reference. For eight items n goes from 8 down to 2,
    // which makes seven draws. The upper bound of the range is exclusive, so k is at most n - 1
    // and an item may be swapped with itself.
    for (int n = static_cast<int>(expected.size()); n > 1; --n) {
        const int k = engine::Random::Range(0, n);
        std::swap(expected[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(n - 1)]);
    }
    // The value that follows the seven draws is kept. An extra or missing draw in the helper would
    // leave the generator elsewhere and give another value.
    const float nextDraw = engine::Random::Value();

    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random::SetSeed(Seed);
    ArrayExtensions::Shuffle(list);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(engine::Random::Value(), nextDraw) << "one draw per swap, no more";

    engine::Random::SetSeed(Seed);
    std::vector<int> single{9};
    ArrayExtensions::Shuffle(single);
    std::vector<int> empty;
    ArrayExtensions::Shuffle(empty);
    engine::Random::SetSeed(Seed);
    const float firstDraw = engine::Random::Value();
    engine::Random::SetSeed(Seed);
    // The generator is seeded just before this call, so a draw made for the single item would
    // change the value read next.
    ArrayExtensions::Shuffle(single);
    EXPECT_EQ(engine::Random::Value(), firstDraw) << "short lists draw nothing";
}

TEST(ArrayExtensionsTest, FillForEachAndRandomPicks) {
    std::vector<int> squares(4);
    EXPECT_EQ(&ArrayExtensions::FillWith(squares, [](int i) { return i * i; }), &squares);
    EXPECT_EQ(squares, (std::vector<int>{0, 1, 4, 9}));
    int sum = 0;
    ArrayExtensions::ForEach(&squares, [&sum](int value) { sum += value; });
    // A null list and an empty function must both be ignored. The sum therefore stays 0 + 1 + 4 +
    // 9 = 14; a call for the null list would have set it to -1.
    ArrayExtensions::ForEach(static_cast<std::vector<int>*>(nullptr), [&sum](int) { sum = -1; });
    ArrayExtensions::ForEach(&squares, std::function<void(int)>());
    EXPECT_EQ(sum, 14);
    int index = -1;
    const int picked = ArrayExtensions::GetRandom(squares, index);
    EXPECT_EQ(picked, squares[static_cast<std::size_t>(index)]);
    std::vector<int> none;
    EXPECT_THROW(ArrayExtensions::GetRandom(none), engine::ArgumentOutOfRangeError);
    EXPECT_TRUE(Collection::IsNullOrEmpty(&none));
    EXPECT_TRUE(Collection::IsNullOrEmpty(static_cast<std::vector<int>*>(nullptr)));
    EXPECT_FALSE(Collection::IsNullOrEmpty(&squares));
}

TEST(NumericExtensionsTest, ClampTestsTheMinimumFirstAndMapHasAShortForm) {
    EXPECT_EQ(NumericExtensions::Clamp(5, 0, 10), 5);
    EXPECT_EQ(NumericExtensions::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(NumericExtensions::Clamp(11, 0, 10), 10);
    // With the bounds swapped, 5 is below the minimum of 10 and also above the maximum of 0, so
    // the result shows which test comes first.
    EXPECT_EQ(NumericExtensions::Clamp(5, 10, 0), 10) << "an inverted range gives the minimum";
    // Every ordered comparison with NaN is false, yet the minimum must come out and not NaN
    // itself.
    EXPECT_EQ(NumericExtensions::Clamp(std::nanf(""), 1.0f, 2.0f), 1.0f);
    EXPECT_EQ(NumericExtensions::Map(5, 0, 10, 0, 100), 50.0f);
    // An input range of zero width must give 0 and not the NaN of a division of zero by zero.
    EXPECT_EQ(NumericExtensions::Map(0, 0, 0, 0, 1), 0.0f);
    // 15 lies halfway from 10 to 20, and halfway from 1 to 3 is 2.
    EXPECT_EQ(NumericExtensions::Map(15, 10, 20, 1, 3), 2.0f);
}

TEST(VectorExtensionsTest, ClosestPointOnASegmentStaysBetweenItsEnds) {
    const engine::Vector3 a{0, 0, 0};
    const engine::Vector3 b{10, 0, 0};
    EXPECT_EQ(VectorExtensions::ClosestPointOnLine({5, 3, 0}, a, b), (engine::Vector3{5, 0, 0}));
    // The projection falls at x = -5, before the segment starts, so the start is returned. In the
    // same way 15 lies past the end and gives b. A segment of zero length has no direction to
    // project on and gives its own point.
    EXPECT_EQ(VectorExtensions::ClosestPointOnLine({-5, 3, 0}, a, b), a);
    EXPECT_EQ(VectorExtensions::ClosestPointOnLine({15, 3, 0}, a, b), b);
    EXPECT_EQ(VectorExtensions::ClosestPointOnLine({4, 4, 4}, b, b), b);
    EXPECT_EQ(VectorExtensions::AddZ({1, 2}, 3), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(VectorExtensions::SetY(engine::Vector3{1, 2, 3}, 9), (engine::Vector3{1, 9, 3}));
}

/// A component to own delayed actions.
class Owner final : public engine::Component {};

class DelayedTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRuntime::Install();
        // The time scale is global and one of these tests lowers it, so it is set back before each
        // test.
        engine::Time::SetTimeScale(1.0f);
    }
    engine::Scene& scene = engine::Scenes::Create("Test");
    Owner& owner = scene.CreateObject("Owner").AddComponent<Owner>();
    int runs = 0;
    std::function<void()> action = [this] { ++runs; };
};

TEST_F(DelayedTest, NoDelayRunsAtOnceAndNoActionDoesNothing) {
    // An action that runs at once leaves nothing waiting, so the returned handle tests false. A
    // negative delay counts as none.
    EXPECT_FALSE(SceneObjectExtensions::Delayed(owner, action, 0.0f));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(SceneObjectExtensions::Delayed(owner, action, -2.0f));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(SceneObjectExtensions::Delayed(owner, nullptr, 1.0f));
}

TEST_F(DelayedTest, WaitsScaledTimeOnce) {
    engine::Time::SetTimeScale(0.5f);
    EXPECT_TRUE(SceneObjectExtensions::Delayed(owner, action, 1.0f));
    RunFrames(110); // 0.92 s of scaled time
    EXPECT_EQ(runs, 0);
    // In all 130 frames at half speed make 130 / 60 * 0.5, about 1.08 s, which is past the delay
    // of 1 s.
    RunFrames(20);
    EXPECT_EQ(runs, 1);
    RunFrames(200);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedTest, StopsWhenItsComponentIsDisabledOrDestroyedOrItsHandleStopped) {
    SceneObjectExtensions::Delayed(owner, action, 0.5f);
    RunFrames(10);
    // Disabling at about 0.17 s of the 0.5 s delay drops the action for good. The 60 frames after
    // enabling again last twice the delay, so a paused wait would have finished and been counted.
    owner.SetEnabled(false);
    RunFrames(5);
    owner.SetEnabled(true);
    RunFrames(60);
    EXPECT_EQ(runs, 0);

    engine::Routines::Stop(SceneObjectExtensions::Delayed(owner, action, 0.5f));
    RunFrames(60);
    EXPECT_EQ(runs, 0);

    SceneObjectExtensions::Delayed(owner, action, 0.5f);
    // Destroying the object must end the wait as well, so the callback is not run for a component
    // that is gone.
    engine::SceneObject::Destroy(owner.GetSceneObject());
    RunFrames(60);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayedTest, LayersGoDownTheTreeAndComponentsAreAddedWhenMissing) {
    engine::SceneObject& root = owner.GetSceneObject();
    engine::SceneObject& child = root.CreateChild("Child");
    engine::SceneObject& grandchild = child.CreateChild("Grandchild");
    SceneObjectExtensions::SetLayerRecursively(&root, 5);
    SceneObjectExtensions::SetLayerRecursively(nullptr, 6);
    // The grandchild is checked because the layer can reach it only by passing through the child.
    // The call with null must simply return.
    EXPECT_EQ(grandchild.Layer(), 5);
    EXPECT_EQ(&SceneObjectExtensions::GetRequiredComponent<Owner>(root), &owner);
    // The child has no such component yet, so this call adds one, and the lookup below must find
    // that same instance.
    Owner& added = SceneObjectExtensions::GetRequiredComponent<Owner>(child);
    EXPECT_EQ(child.GetComponent<Owner>(), &added);
}

} // namespace
} // namespace zorn::extensions
