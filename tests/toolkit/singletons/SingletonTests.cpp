/*
 * Exercises the toolkit's ways of handing out one shared instance: a component found in a scene or
 * created on demand, a service made by a factory, an asset loaded by name, and a value computed on
 * first use. The component tests share a fixture that supplies a scene and the scene runtime. The
 * singletons keep their caches behind static accessors, so the order of calls inside a test
 * matters: what an earlier call cached decides what a later one returns.
 */
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "framework/core/NullReferenceError.h"
#include "toolkit/ToolkitFixture.h"
#include "toolkit/singletons/ComponentModule.h"
#include "toolkit/singletons/LazyValue.h"
#include "toolkit/singletons/PolymorphicComponentSingleton.h"
#include "toolkit/singletons/PolymorphicScriptableSingleton.h"
#include "toolkit/singletons/PolymorphicSingleton.h"
#include "toolkit/singletons/ScriptableSingleton.h"
#include "toolkit/singletons/Singleton.h"

namespace quillora::testing {
namespace {

constexpr double Frame = 1.0 / 60.0;

class Manager final : public Singleton<Manager> {};

class Hud : public PolymorphicComponentSingleton<Hud> {
public:
    static Hud* OnScene(bool allowNull) { return GetInstanceOnScene<Hud>(allowNull); }
    // TInstance may be Hud or a class derived from it; requests for either go through the same
    // cache.
    template <class TInstance>
    static TInstance* Made(bool allowCreate, bool allowNull) {
        return GetInstance<TInstance>(allowCreate, allowNull);
    }
};
class GameHud final : public Hud {};

class SceneSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::SceneRuntime::Install(); }
    // Members are initialised before SetUp runs, so this scene is created before the runtime is
    // installed.
    engine::Scene& scene = engine::Scenes::Create("Test");
};

TEST_F(SceneSingletonTest, SingletonFindsTheFirstActiveOneAndSearchesAgainAfterItDies) {
    // Asking while the scene is empty also shows that a miss is not remembered, since later calls
    // do find a manager.
    EXPECT_EQ(Manager::Instance(), nullptr);
    engine::SceneObject& first = scene.CreateObject("First");
    first.SetActive(false);
    Manager& firstManager = first.AddComponent<Manager>();
    Manager& secondManager = scene.CreateObject("Second").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &secondManager) << "inactive objects are not searched";
    first.SetActive(true);
    EXPECT_EQ(Manager::Instance(), &secondManager) << "the cached one stays while it lives";
    engine::SceneObject::Destroy(secondManager.GetSceneObject());
    // The destroyed object gets a frame to go away before the next lookup. The search then reaches
    // First, which has been active since the step above.
    engine::FrameLoop::RunFrame(Frame, false);
    EXPECT_EQ(Manager::Instance(), &firstManager);
}

TEST_F(SceneSingletonTest, OnSceneAccessorThrowsOrGivesNullWhenNothingIsThere) {
    try {
        Hud::OnScene(false);
        FAIL() << "no error";
    } catch (const vantor::NullReferenceError& error) {
        // The message holds the fully qualified type name, so renaming Hud or moving it to another
        // namespace changes the expected text.
        EXPECT_STREQ(error.what(),
                     "Failed to create singleton instance of quillora::testing::(anonymous namespace)::Hud.");
    }
    EXPECT_EQ(Hud::OnScene(true), nullptr);
    GameHud& hud = scene.CreateObject("Hud").AddComponent<GameHud>();
    // A request for Hud accepts an object of a derived class.
    EXPECT_EQ(Hud::OnScene(false), &hud);
}

TEST_F(SceneSingletonTest, PolymorphicCacheGivesNullForAMoreDerivedRequest) {
    Hud& hud = scene.CreateObject("Hud").AddComponent<Hud>();
    // This call puts a plain Hud in the cache. The GameHud request below then meets an instance
    // that is not a GameHud and gets null instead of a wrongly typed pointer.
    EXPECT_EQ(Hud::Made<Hud>(false, false), &hud);
    EXPECT_EQ(Hud::Made<GameHud>(false, true), nullptr);
}

TEST_F(SceneSingletonTest, PolymorphicAccessorCreatesAPersistentObjectWhenAllowed) {
    // Nothing is in the scene, so the accessor makes the object itself. It is named after the
    // class without its namespace and lives in the persistent scene, not in the test's own.
    GameHud* made = Hud::Made<GameHud>(true, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetSceneObject().Name(), "GameHud");
    EXPECT_EQ(made->GetSceneObject().GetScene(), &engine::Scenes::Persistent());
    // Creation is off here, so the result must be the object made above, now seen through its base
    // type.
    EXPECT_EQ(Hud::Made<Hud>(false, false), made);
}

class Module final : public ComponentModule<Manager> {};

TEST_F(SceneSingletonTest, ComponentModuleBindsToItsObjectsMainComponentOrLogs) {
    // The module is added before any Manager exists, so its first attempt to bind fails. That logs
    // one error but leaves the module enabled.
    engine::SceneObject& bare = scene.CreateObject("Bare");
    const std::size_t errorsBefore = engine::Log::ErrorCount();
    Module& lonely = bare.AddComponent<Module>();
    EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore + 1);
    EXPECT_EQ(lonely.MainComponent(), nullptr);
    EXPECT_TRUE(lonely.Enabled());

    Manager& manager = bare.AddComponent<Manager>();
    // Enabling the module again makes it look for its main component once more, and this time the
    // Manager is there.
    lonely.SetEnabled(false);
    lonely.SetEnabled(true);
    EXPECT_EQ(lonely.MainComponent(), &manager);
}

/// A plain service whose one instance can come from a factory.
class Counter {
public:
    virtual ~Counter() = default;
};
class SpecialCounter final : public Counter {};
class CounterSingleton : public PolymorphicSingleton<Counter> {
public:
    using PolymorphicSingleton::GetInstance;
    using PolymorphicSingleton::GetInstanceFromServiceContainer;
};

TEST(PolymorphicSingletonTest, FactoryFillsTheCacheOnceAndANullResultThrows) {
    using Factory = std::function<std::shared_ptr<Counter>()>;
    EXPECT_THROW(CounterSingleton::GetInstance<Counter>(Factory([] { return nullptr; }), false),
                 vantor::NullReferenceError);
    // The null result is allowed here but not cached; otherwise the counting factory below would
    // not run.
    EXPECT_EQ(CounterSingleton::GetInstance<Counter>(Factory([] { return nullptr; }), true), nullptr);
    int calls = 0;
    const Factory factory = [&calls] {
        ++calls;
        return std::make_shared<Counter>();
    };
    const std::shared_ptr<Counter> made = CounterSingleton::GetInstance<Counter>(factory, false);
    // The second request is answered from the cache, so the factory's call count stays at 1.
    EXPECT_EQ(CounterSingleton::GetInstance<Counter>(factory, false), made);
    EXPECT_EQ(calls, 1);
    // The cached object is a plain Counter, so a request for the derived type gives null.
    EXPECT_EQ(CounterSingleton::GetInstance<SpecialCounter>(), nullptr);
}

TEST(PolymorphicSingletonTest, ContainerAccessorNeedsAnAttachedHost) {
    EXPECT_THROW(CounterSingleton::GetInstanceFromServiceContainer<Counter>(true), vantor::NullReferenceError);
}

/// A settings asset with one list.
class TestLibrary final : public ScriptableSingleton<TestLibrary> {
public:
    static void Describe(engine::TypeBuilder<TestLibrary>& type) { type.Field("Items", &TestLibrary::items); }
    std::vector<std::string> items;
};
class MissingLibrary final : public ScriptableSingleton<MissingLibrary> {
public:
    static void Describe(engine::TypeBuilder<MissingLibrary>&) {}
};

TEST(ScriptableSingletonTest, AssetIsLoadedByItsShortNameAndAMissingOneIsNullQuietly) {
    UseFixtureAssets();
    const std::shared_ptr<TestLibrary> library = TestLibrary::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->items, (std::vector<std::string>{"mug", "book"}));
    EXPECT_EQ(TestLibrary::Instance(), library);
    // The count is compared with its earlier value because other code may already have logged
    // errors. Two lookups follow, so a repeated miss must be quiet too.
    const std::size_t errorsBefore = engine::Log::ErrorCount();
    EXPECT_EQ(MissingLibrary::Instance(), nullptr);
    EXPECT_EQ(MissingLibrary::Instance(), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
}

class Library : public PolymorphicScriptableSingleton<MissingLibrary> {
public:
    using PolymorphicScriptableSingleton::GetInstance;
    using PolymorphicScriptableSingleton::GetInstanceFromResources;
};

TEST(PolymorphicScriptableSingletonTest, MissingAssetThrowsUnlessCreatedOrAllowed) {
    UseFixtureAssets();
    // Nothing is cached yet, so the lookup depends on the asset, which does not exist.
    EXPECT_THROW(Library::GetInstanceFromResources<MissingLibrary>("Nowhere", false), vantor::NullReferenceError);
    EXPECT_EQ(Library::GetInstance<MissingLibrary>(false, true), nullptr);
    const std::shared_ptr<MissingLibrary> made = Library::GetInstance<MissingLibrary>(true, false);
    ASSERT_NE(made, nullptr);
    // The very call that threw above now succeeds, because the instance created in between is
    // cached and the missing asset no longer matters.
    EXPECT_EQ(Library::GetInstanceFromResources<MissingLibrary>("Nowhere", false), made);
}

TEST(LazyValueTest, FactoryRunsOnceUnlessReinitializationIsAllowed) {
    for (const bool allow : {false, true}) {
        int calls = 0;
        // Each run gives a different number (10, 20, 30), so the value tells which run produced
        // it.
        auto value = LazyValue<int>::Create([&calls] { return ++calls * 10; }, allow);
        EXPECT_FALSE(value.IsValueCreated());
        EXPECT_EQ(value.Value(), 10);
        value.Reinitialize();
        value.Reinitialize();
        // When allowed, the first read and two reinitializations make three runs and leave 30.
        // Otherwise both reinitializations do nothing and 10 stays.
        EXPECT_EQ(calls, allow ? 3 : 1);
        EXPECT_EQ(value.Value(), allow ? 30 : 10);
        value.SetValue(5);
        // A value set by hand counts as initialized, so the factory is not run again; another run
        // would have replaced the 5.
        value.InitializeIfRequired();
        EXPECT_EQ(value.Value(), 5);
    }
}

} // namespace
} // namespace quillora::testing
