/*
 * Checks how JSON content becomes typed settings objects and how failures differ: a missing asset
 * or one of another type gives null, while malformed content or a path that leaves the root
 * throws. The fixture sets the asset root and registers both settings types by name before each of
 * its tests loads anything. The last two tests do without it: one looks for the root with the
 * variable unset, the other parses JSON text held in memory.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/types/Types.h"
#include "tests/engine/assets/AssetsFixture.h"

namespace engine {
namespace {

struct TestSettings {
    virtual ~TestSettings() = default;
    float _speed = 1;
    std::vector<std::string> _levels;
    static void Describe(TypeBuilder<TestSettings>& type) {
        type.Field("_speed", &TestSettings::_speed);
        type.Field("_levels", &TestSettings::_levels);
    }
};

struct DerivedSettings final : TestSettings {
    int _extra = 0;
    static void Describe(TypeBuilder<DerivedSettings>& type) {
        type.Base<TestSettings>();
        type.Field("_extra", &DerivedSettings::_extra);
    }
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::UseFixtureAssets();
        Types::Register<TestSettings>("Test.Settings");
        Types::Register<DerivedSettings>("Test.DerivedSettings");
    }
};

TEST_F(ResourcesTest, SettingsAssetLoadsOnceAndIsShared) {
    const std::shared_ptr<TestSettings> first = Resources::Load<TestSettings>("TestSettings");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->_speed, 2.5f);
    EXPECT_EQ(first->_levels, (std::vector<std::string>{"a", "b"}));
    // Compares shared pointers, so equality means the very same object, not equal contents.
    EXPECT_EQ(Resources::Load<TestSettings>("TestSettings"), first);
}

TEST_F(ResourcesTest, AssetOfADerivedTypeQualifiesAsItsBase) {
    const auto settings = Resources::Load<TestSettings>("DerivedSettings");
    ASSERT_NE(settings, nullptr);
    auto* derived = dynamic_cast<DerivedSettings*>(settings.get());
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->_extra, 7);
    // Proves that the asset loads as its base, so the null in the next check comes from the type
    // and not from a missing file.
    ASSERT_NE(Resources::Load<TestSettings>("TestSettings"), nullptr);
    EXPECT_EQ(Resources::Load<DerivedSettings>("TestSettings"), nullptr) << "a plain settings asset is no derived one";
}

TEST_F(ResourcesTest, MissingAssetIsNullAndBrokenOneNamesFileAndLine) {
    EXPECT_EQ(Resources::Load<TestSettings>("NoSuchSettings"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("no/such/template"), nullptr);
    try {
        Resources::Load<TestSettings>("BrokenSettings");
        FAIL() << "a broken asset throws";
    } catch (const ContentError& error) {
        // In the message the bare asset name has become a path under resources, relative to the
        // asset root.
        EXPECT_STREQ(error.what(), "resources/BrokenSettings.json:3: _levels: expected an array, found a string");
    }
}

TEST_F(ResourcesTest, AssetPathsCannotLeaveTheAssetsFolder) {
    EXPECT_THROW(Assets::ReadText("../CMakeLists.txt"), ArgumentOutOfRangeError);
    EXPECT_THROW(Assets::ReadText("/etc/passwd"), ArgumentOutOfRangeError);
    EXPECT_TRUE(Assets::ReadText("scenes/Room.json").has_value());
}

TEST(AssetsRootTest, FoundBesideTheExecutableWithoutTheVariable) {
    ::unsetenv("NOOKWISE_ASSETS");
    // The test binary lives in build/<preset>/tests; the fixture's parent folders hold no assets/ unless the
    // project has one, so only check that a found root is an assets folder.
    try {
        EXPECT_EQ(Assets::Root().filename(), "assets");
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("NOOKWISE_ASSETS"), std::string::npos);
    }
}

TEST(ContentFileTest, LinesOfValuesSkipCommentsAndStrings) {
    const auto file = ContentFile::Parse("x.json", "// head\n{\n  \"a\": \"//not a comment\",\n  /* two\n lines */ "
                                                   "\"b\": [1,\n {\"c/d\": 2}]\n}\n");
    EXPECT_EQ(file->LineOf("/a"), 3);
    EXPECT_EQ(file->LineOf("/b"), 5);
    // In a JSON Pointer ~1 stands for a slash within a key, so this is the key "c/d".
    EXPECT_EQ(file->LineOf("/b/1/c~1d"), 6);
    EXPECT_EQ(file->Where("/b/0"), "x.json:5");
    try {
        ContentFile::Parse("bad.json", "{\n\"a\": 1,\n\"b\" 2}");
        FAIL() << "broken JSON throws";
    } catch (const ContentError& error) {
        // rfind with position 0 tests for a prefix; the wording that follows it is left open.
        EXPECT_EQ(std::string(error.what()).rfind("bad.json:3: not valid JSON", 0), 0u) << error.what();
    }
}

} // namespace
} // namespace engine
