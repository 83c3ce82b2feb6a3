/*
 * Checks how an effect factory creates, pools, reuses and destroys its products under the Default,
 * Disabled and Unloadable policies. Each factory is built from JSON text. Effects are made through
 * the factory or through static calls on the effect type, which need a live factory. Simulated
 * time or an explicit call then ends them, and the tests compare the factory's lists of active,
 * pooled and unloadable products.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Transform.h"
#include "tests/game/EffectsFixture.h"

namespace stowly {
namespace {

// A factory with two prototype effects under an inactive holder: type 0 returns after 1 s, type 1 never by itself.
std::string FactoryText(const char* policy) {
    return std::string(R"({"name": "Factory", "components": [{"type": "VfxFactory", "_pullType": ")") + policy +
           R"(", "templates": ["Templates/Burst:VfxTyped", "Templates/Glow:VfxTyped"]}],
        "children": [{"name": "Templates", "active": false, "children": [
            {"name": "Burst", "components": [{"type": "VfxTyped", "_typeIndex": 0, "_lifetime": 1}]},
            {"name": "Glow", "components": [{"type": "VfxTyped", "_typeIndex": 1, "_lifetime": -1}]}
        ]}]})";
}

class TypedFactoryTest : public testing::EffectsTest {
protected:
    // Runs a frame after building and then checks the shared instance, because the static creation
    // calls are given no factory to work with.
    VfxFactory& Factory(const char* policy) {
        VfxFactory* factory = Build(FactoryText(policy)).GetComponent<VfxFactory>();
        Frame();
        EXPECT_EQ(VfxFactory::Instance(), factory);
        return *factory;
    }
};

TEST_F(TypedFactoryTest, ReturnedEffectsArePooledUnderTheFactoryAndReusedOldestFirst) {
    VfxFactory& factory = Factory("Default");
    EXPECT_EQ(factory.ProductCount(), 2);
    VfxTyped& first = VfxTyped::CreateExplosion({1, 0, 0});
    Seconds(0.5);
    VfxTyped& second = VfxTyped::CreateExplosionScaled({2, 0, 0}, {2, 2, 2});
    EXPECT_NE(&first, &second) << "the first still plays";
    EXPECT_EQ(factory.ActiveProducts().size(), 2u);
    EXPECT_EQ(second.GetTransform().LocalScale(), engine::Vector3(2, 2, 2));
    // This brings the clock to 1.5 s. The first effect ended at 1.0 s and the second, started at
    // 0.5 s, ends at 1.5 s, so they enter the pool in that order.
    Seconds(1.0);
    EXPECT_FALSE(second.GetSceneObject().ActiveInHierarchy()) << "back after its lifetime";
    EXPECT_TRUE(factory.ActiveProducts().empty());
    ASSERT_EQ(factory.Pooled().size(), 2u);

    engine::SceneObject& elsewhere = scene->CreateObject("Elsewhere");
    VfxTyped* reused = factory.Create(0, &elsewhere);
    EXPECT_EQ(reused, &first) << "the one returned first";
    EXPECT_TRUE(reused->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(reused->GetSceneObject().Parent(), &factory.GetSceneObject()) << "a reused effect stays where it waits";
    EXPECT_EQ(factory.Pooled().size(), 1u);
}

TEST_F(TypedFactoryTest, AnEndlessEffectWaitsForReturnAllProducts) {
    VfxFactory& factory = Factory("Default");
    VfxTyped& glow = VfxTyped::Create(1, {}, {1, 1, 1});
    Seconds(3.0);
    EXPECT_TRUE(glow.GetSceneObject().ActiveInHierarchy());
    factory.ReturnAllProducts();
    EXPECT_FALSE(glow.GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(factory.ActiveProducts().empty());
    // The templates cover types 0 and 1, so type 7 has nothing to be copied from.
    EXPECT_THROW(factory.Create(7), engine::ArgumentNullError) << "no template and nothing pooled";
}

TEST_F(TypedFactoryTest, DisabledPoolingMakesAndDestroysEveryTime) {
    VfxFactory& factory = Factory("Disabled");
    // The Ref turns false once its effect is destroyed, so it can still be tested then, unlike a
    // plain reference.
    engine::Ref<VfxTyped> first(VfxTyped::CreateExplosion({}));
    Seconds(1.2);
    EXPECT_FALSE(first) << "destroyed on return";
    EXPECT_TRUE(factory.Pooled().empty());
    // Creating again after the first was destroyed shows that the template itself is still usable.
    VfxTyped& second = VfxTyped::CreateExplosion({});
    EXPECT_TRUE(second.GetSceneObject().ActiveInHierarchy());
}

TEST_F(TypedFactoryTest, UnloadableDestroysOnlyWhatWaitsAndForgetsReusedOnes) {
    VfxFactory& factory = Factory("Unloadable");
    VfxTyped& a = *factory.Create(1);
    VfxTyped& b = *factory.Create(1);
    engine::Ref<VfxTyped> c(*factory.Create(1));
    // Destroy hands the effect back to the factory here and does not delete it: the same object
    // comes out of Create below.
    a.Destroy();
    b.Destroy();
    EXPECT_EQ(factory.ProductsToUnload().size(), 2u);
    EXPECT_EQ(factory.Create(1), &a) << "reused from the pool";
    EXPECT_EQ(factory.ProductsToUnload().size(), 1u) << "a reused product no longer waits to be unloaded";
    // Taken before unloading, since b must not be touched through its plain reference afterwards.
    engine::Ref<VfxTyped> bRef(b);
    engine::Ref<VfxTyped> aRef(a);
    factory.UnloadInactiveProducts();
    Frame();
    EXPECT_FALSE(bRef);
    EXPECT_TRUE(aRef);
    EXPECT_TRUE(c) << "active products are left alone";
    EXPECT_TRUE(factory.Pooled().empty());
    // The two left are a, which was reused, and c, which was never returned.
    EXPECT_EQ(factory.ActiveProducts().size(), 2u);
}

TEST_F(TypedFactoryTest, CreatingWithoutAFactoryFails) {
    // No factory is built in this test, so it also depends on no instance being left over from an
    // earlier one.
    EXPECT_THROW(VfxTyped::CreateExplosion({}), engine::InvalidOperationError);
}

} // namespace
} // namespace stowly
