/*
 * Checks how the settings asset is found, shared between the base type and the game's own type,
 * overlaid from JSON and reset. Tests that look the settings up choose their assets with
 * UseFixtureAssets first, and those expecting the derived type also register it before the first
 * Instance() call. The reset test works on a plain object and needs neither.
 */
#include <nlohmann/json.hpp>

#include "engine/core/types/Json.h"
#include "engine/core/types/Types.h"
#include "toolkit/ToolkitFixture.h"
#include "toolkit/settings/QuillGameSettings.h"

namespace quillora::testing {
namespace {

class TestGameSettings final : public QuillGameSettingsOf<TestGameSettings> {
public:
    static void Describe(engine::TypeBuilder<TestGameSettings>& type) {
        type.Base<QuillGameSettings>();
        type.Field("LevelsCount", &TestGameSettings::levelsCount);
    }
    int levelsCount = 0;
};

TEST(QuillGameSettingsTest, TheAssetIsLoadedOnceAndSharedByBaseAndGame) {
    UseFixtureAssets();
    engine::Types::Register<TestGameSettings>("TestGameSettings");
    const std::shared_ptr<TestGameSettings> game = TestGameSettings::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->levelsCount, 30);
    // The same address under both types shows that one object is shared rather than loaded twice.
    EXPECT_EQ(QuillGameSettings::Instance().get(), game.get());
    EXPECT_EQ(QuillGameSettings::GetInstance(false).get(), game.get());
}

TEST(QuillGameSettingsTest, TheOverlayReachesTuningValuesButNotTheDevelopmentSwitches) {
    UseFixtureAssets();
    engine::Types::Register<TestGameSettings>("TestGameSettings");
    TestGameSettings& settings = *TestGameSettings::Instance();
    // ReadMember returns nullopt on success and an error otherwise, so the loop below expects the
    // opposite result for the development keys.
    EXPECT_EQ(engine::Json::ReadMember(settings, "LevelsCount", 45), std::nullopt);
    EXPECT_EQ(settings.levelsCount, 45);
    for (const char* key : {"_isDevelopmentBuild", "IsDevelopmentBuild", "_developmentBuildSettings"}) {
        EXPECT_NE(engine::Json::ReadMember(settings, key, true), std::nullopt) << key;
    }
    EXPECT_FALSE(settings.IsDevelopmentBuild());
    // The switches must stay out of the written JSON as well, which is why the whole object is
    // compared.
    EXPECT_EQ(engine::Json::Write(settings), nlohmann::json::parse(R"({"LevelsCount": 45})"));
}

TEST(QuillGameSettingsTest, MissingAssetGivesAnEmptyReleaseBaseOnlyWhenAskedToCreate) {
    UseFixtureAssets(true);
    // This has to come before Instance(), which creates the empty settings that later calls then
    // share.
    EXPECT_EQ(QuillGameSettings::GetInstance(false), nullptr);
    const std::shared_ptr<QuillGameSettings> settings = QuillGameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->IsDevelopmentBuild());
    EXPECT_TRUE(settings->GetDevelopmentBuildSettings().IsDevConsoleEnabled());
    EXPECT_FALSE(settings->GetDevelopmentBuildSettings().IsAdsSimulationEnabled());
    // The created object is a plain base, so a request for the game type gives null and leaves the
    // shared object in place.
    EXPECT_EQ(TestGameSettings::Instance(), nullptr);
    EXPECT_EQ(QuillGameSettings::Instance(), settings);
}

TEST(QuillGameSettingsTest, ResettingTurnsADevelopmentBuildIntoARelease) {
    QuillGameSettings settings;
    // Each value is first moved away from its default, so Reset has to change all three for the
    // checks to pass.
    settings.SetIsDevelopmentBuild(true);
    settings.GetDevelopmentBuildSettings().SetIsDevConsoleEnabled(false);
    settings.GetDevelopmentBuildSettings().SetIsAdsSimulationEnabled(true);
    settings.Reset();
    EXPECT_FALSE(settings.IsDevelopmentBuild());
    EXPECT_TRUE(settings.GetDevelopmentBuildSettings().IsDevConsoleEnabled());
    EXPECT_FALSE(settings.GetDevelopmentBuildSettings().IsAdsSimulationEnabled());
}

} // namespace
} // namespace quillora::testing
