/*
 * Runs a default host whose builder was asked to load an extra scene, steps frames until the run
 * completes, then requests the same scene again. The log listener subscribes before the host
 * exists, so the warnings it collects cover both requests.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/hosting/SceneLoadActions.h"
#include "tests/framework/hosting/HostFixtures.h"

namespace vantor::application_host {
namespace {

using namespace vantor::fixtures;

void FillScene(engine::Scene& scene, std::string_view name) {
    scene.CreateObject(std::string(name) + " root");
}

TEST(SceneLoadActionsTest, StartSceneAloneGetsTheSceneLoadedAtStartAndOnlyOnce) {
    UseFrameClock();
    engine::Scenes::SetSource(&FillScene);
    engine::Scenes::Create("Start");
    std::vector<std::string> warnings;
    engine::Lifetime listener;
    engine::Log::MessageLogged().SubscribeFor(listener, [&warnings](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.push_back(entry.message);
        }
    });

    auto builder = AppHost::CreateDefault();
    SceneLoadActions::LoadScene(*builder, "Extra");
    engine::Task<void> run = builder->Build()->RunAsync({});
    // The run stays pending until frames are stepped, so its outcome can be checked only after
    // RunFrames.
    EXPECT_FALSE(run.IsCompleted());
    RunFrames(2);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    const engine::Scene* extra = engine::Scenes::Find("Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(extra->IsLoaded());

    // The repeated request still succeeds and completes without a frame; the single warning in the
    // list comes with it.
    EXPECT_TRUE(SceneLoadActions::LoadSceneAsync(AppHost::Instance(), "Extra", {}).IsCompletedSuccessfully());
    EXPECT_EQ(warnings, std::vector<std::string>{"Scene 'Extra' is already loaded."});
    // Find hands back one scene and would hide a duplicate, so the names are counted over the
    // whole list.
    std::size_t extras = 0;
    for (const engine::Scene* scene : engine::Scenes::All()) {
        extras += scene->Name() == "Extra" ? 1 : 0;
    }
    EXPECT_EQ(extras, 1u);
}

} // namespace
} // namespace vantor::application_host
