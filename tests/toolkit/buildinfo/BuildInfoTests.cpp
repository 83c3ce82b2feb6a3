/*
 * Checks how the build's version is put together from the application's version and a revision
 * number, and how version text is parsed and printed. The stamp is loaded from the fixture assets,
 * edited through a chain of setters, and read back.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "toolkit/ToolkitFixture.h"
#include "toolkit/buildinfo/BuildInfo.h"

namespace quillora {
namespace {

TEST(BuildInfoTest, TheBuildsStampLoadsWithTheApplicationVersion) {
    testing::UseFixtureAssets();
    BuildInfoData& data = BuildInfo::Data();
    EXPECT_GT(data.Revision(), 0) << "the build counts the commits of its tree";
    EXPECT_FALSE(BuildInfo::CommitId().empty());
    const std::optional<Version> version = BuildInfo::GetVersion();
    ASSERT_TRUE(version.has_value());
    const std::optional<Version> application = Version::Parse(engine::Application::Version());
    ASSERT_TRUE(application.has_value());
    // Three parts come from the application's version and the fourth from the stamp, so 1.2.3 with
    // revision 45 gives 1.2.3.45.
    EXPECT_EQ(*version, (Version{application->Major, application->Minor, application->Build, data.Revision()}));
    EXPECT_EQ(BuildInfo::FormatedVersion(), "v" + version->ToString());
}

TEST(BuildInfoTest, EditingTheRevisionRemakesTheVersion) {
    testing::UseFixtureAssets();
    BuildInfo::Edit().SetRevision(45).SetCommitId("abc123").Save();
    EXPECT_EQ(BuildInfo::GetVersion()->Revision, 45);
    EXPECT_EQ(BuildInfo::CommitId(), "abc123");
}

TEST(BuildInfoTest, ShortApplicationVersionsFillInZeroesAfterAWarning) {
    const std::size_t before = engine::Log::ErrorCount();
    // The strict form refuses a version of two parts, while the lenient one fills the third with
    // 0. A negative revision becomes 0, and text that is not a number gives no version in either
    // the strict or lenient sense of a fallback.
    EXPECT_EQ(BuildInfoData::CombineStrict("1.2", 45), std::nullopt);
    EXPECT_EQ(BuildInfoData::CombineLenient("1.2", 45), (Version{1, 2, 0, 45}));
    EXPECT_EQ(BuildInfoData::CombineLenient("1.2.3", -4), (Version{1, 2, 3, 0}));
    EXPECT_EQ(BuildInfoData::CombineStrict("1.2.3", 7), (Version{1, 2, 3, 7}));
    EXPECT_EQ(BuildInfoData::CombineLenient("one.two", 1), std::nullopt);
    EXPECT_EQ(engine::Log::ErrorCount(), before) << "warnings, not errors";
    EXPECT_EQ(Version::Parse("1.2.3.4.5"), std::nullopt);
    EXPECT_EQ(Version::Parse("1"), std::nullopt);
    EXPECT_EQ((Version{1, 2, 0, 45}).ToString(), "1.2.0.45");
}

} // namespace
} // namespace quillora
