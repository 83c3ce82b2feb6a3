/*
 * Checks how static accessors reach services through the attached host, and how a scene component
 * and a settings asset are created and shared as services. The accessor test starts without a
 * host, attaches one, and then registers into its container. The other two tests work on a
 * container of their own and build no host.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/NullReferenceError.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceSingleton.h"
#include "tests/framework/hosting/HostFixtures.h"
#include "tests/framework/ioc/ServiceFixtures.h"

namespace vantor::ioc {
namespace {

using namespace vantor::fixtures;

// The two accessors differ when a host is attached but the service is not registered: this one
// gives null, the one below throws.
class AlphaAccess : public ServiceNullableSingleton<IAlpha> {};
class BetaAccess : public ServiceSingleton<IBeta> {};

/// A service that lives on a scene object.
class Lamp final : public engine::Component, public IGamma {};

/// A settings asset, which an engine registration makes in memory.
class Tuning final : public IGamma {
public:
    static void Describe(engine::TypeBuilder<Tuning>& type) { type.Field("_speed", &Tuning::_speed); }
    float Speed() const { return _speed; }

private:
    // The in-memory asset must keep this initializer. The test compares floats with plain
    // equality, which holds because 2.5 has an exact binary form.
    float _speed = 2.5f;
};

class ServiceSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { UseFrameClock(); }
};

TEST_F(ServiceSingletonTest, AccessorsFindServicesOfTheAttachedHost) {
    // Has to come before the host is started: with no host, even the nullable accessor throws.
    EXPECT_THROW(AlphaAccess::Instance(), NullReferenceError);
    AppHost::CreateDefault()->Build()->RunAsync({});

    EXPECT_EQ(AlphaAccess::Instance(), nullptr);
    EXPECT_THROW(BetaAccess::Instance(), engine::InvalidOperationError);
    // Registered after both accessors have already come back without a service, so the lookups
    // below also show that an earlier miss is not remembered.
    CreateService<Alpha>(AppHost::ServiceContainer()).BindTo<IAlpha>().AsSingleton();
    CreateService<Beta>(AppHost::ServiceContainer()).BindTo<IBeta>().AsSingleton();
    IAlpha* found = AlphaAccess::Instance();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Name(), "alpha");
    EXPECT_EQ(AlphaAccess::Instance(), found);
    EXPECT_EQ(&BetaAccess::Instance(), GetService<IBeta>(AppHost::ServiceContainer()).get());
}

TEST_F(ServiceSingletonTest, ComponentServicesLiveOnObjectsThatSurviveSceneChanges) {
    engine::Scene& scene = engine::Scenes::Create("Start");
    // With Start active, the check for the persistent scene below shows that the component's
    // object does not simply land in the active scene.
    engine::Scenes::SetActive(scene);
    ServiceContainer container;
    CreateEngineService<Lamp>(container).BindTo<IGamma>().AsSingleton();
    const auto lamp = GetRequiredService<IGamma>(container);
    auto* component = dynamic_cast<Lamp*>(lamp.get());
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetSceneObject().Name(), "Lamp");
    EXPECT_EQ(component->GetSceneObject().GetScene(), &engine::Scenes::Persistent());
    EXPECT_EQ(GetService<IGamma>(container), lamp);

    engine::SceneObject::Destroy(component->GetSceneObject());
    RunFrames(1);
    // The container does not make a second Lamp for the destroyed one: asking again throws.
    EXPECT_THROW(GetService<IGamma>(container), engine::ObjectDisposedError);
}

TEST_F(ServiceSingletonTest, SettingsAssetServicesAreMadeInMemoryWithTheirDefaults) {
    ServiceContainer container;
    CreateEngineService<Tuning>(container).BindTo<IGamma>().AsSingleton();
    const auto tuning = std::dynamic_pointer_cast<Tuning>(GetRequiredService<IGamma>(container));
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->Speed(), 2.5f);
    EXPECT_EQ(GetService<IGamma>(container), tuning) << "one object for a singleton";
}

} // namespace
} // namespace vantor::ioc
