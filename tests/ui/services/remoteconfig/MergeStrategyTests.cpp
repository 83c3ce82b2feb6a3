/*
 * Tests how remote JSON is laid over local values, field by field. The resolver looks at a
 * described type, sorts each field as value, array or object, and picks a merge strategy from that
 * or from an attribute set on the field; Merge then combines the two JSON values. The last test
 * applies a whole overlay to an object and shows that its operating mode can keep it out.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/types/TypeBuilder.h"
#include "ui/services/remoteconfig/CustomMergeJsonConverter.h"
#include "ui/services/remoteconfig/CustomMergeStrategy.h"
#include "ui/services/remoteconfig/JoinMergeJsonConverter.h"
#include "ui/services/remoteconfig/RemoteConfigRuntimeContractResolver.h"
#include "ui/services/remoteconfig/legacy/RemoteConfigUtils.h"

namespace quillora::remote_config {
namespace {

using nlohmann::json;
using Resolver = RemoteConfigRuntimeContractResolver;

// Has one plain value, one array and one object, so each kind of field is covered once. The names
// given in Describe are the JSON keys.
struct Shop {
    int price = 10;
    std::vector<int> stock{1, 2};
    struct Sign {
        std::string text = "open";
        static void Describe(engine::TypeBuilder<Sign>& type) { type.Field("_text", &Sign::text); }
    } sign;
    static void Describe(engine::TypeBuilder<Shop>& type) {
        type.Field("_price", &Shop::price);
        type.Field("_stock", &Shop::stock);
        type.Field("_sign", &Shop::sign);
    }
};

/// Keeps the larger of the two numbers.
class KeepLarger final : public CustomMergeStrategy<int> {
protected:
    int MergeValues(const int& local, const int& remote) const override { return std::max(local, remote); }
};

TEST(MergeStrategy, MembersAreJoinedWhenObjectsAndReplacedOtherwiseUnlessMarked) {
    const Shop shop;
    const engine::TypeDescription& type = engine::TypeOf<Shop>();
    const json stock = json::array({1, 2});
    EXPECT_TRUE(Resolver::IsValue(&shop, *type.FindField("_price")));
    EXPECT_TRUE(Resolver::IsArray(&shop, *type.FindField("_stock")));
    EXPECT_TRUE(Resolver::IsObject(&shop, *type.FindField("_sign")));
    const MemberContract sign = Resolver::ContractOf(type, &shop, *type.FindField("_sign"));
    EXPECT_TRUE(sign.reuseExisting);
    // Joining takes "shut" from the remote side and keeps "_lamp", which only the local side has.
    EXPECT_EQ(Resolver::Merge(sign, {{"_text", "open"}, {"_lamp", true}}, {{"_text", "shut"}}, "_sign"),
              json({{"_text", "shut"}, {"_lamp", true}}));
    const MemberContract replaced = Resolver::ContractOf(type, &shop, *type.FindField("_stock"));
    // An array without an attribute is replaced, so 1 and 2 are gone. The braces around 7 make a
    // JSON array with one item.
    EXPECT_EQ(Resolver::Merge(replaced, stock, {7}, "_stock"), json({7}));

    // Attributes are set for the type and not for one object, so the default behaviour has to be
    // checked before this line.
    Resolver::SetAttribute(type, "_stock", RemoteConfigMergeStrategyAttribute(MergeStrategy::Append));
    // The contract is built again, since the one above was made before the attribute was set.
    const MemberContract appended = Resolver::ContractOf(type, &shop, *type.FindField("_stock"));
    EXPECT_EQ(Resolver::Merge(appended, stock, {7}, "_stock"), json({1, 2, 7}));
    Resolver::SetAttribute(type, "_price", RemoteConfigMergeStrategyAttribute::Custom<KeepLarger>());
    ASSERT_TRUE(Resolver::FindAttribute(type, "_price")->IsCustomMergeStrategy());
    const MemberContract larger = Resolver::ContractOf(type, &shop, *type.FindField("_price"));
    // The custom strategy decides in both directions: the local 10 beats 4 and the remote 40 beats
    // 10.
    EXPECT_EQ(Resolver::Merge(larger, 10, 4, "_price"), 10);
    EXPECT_EQ(Resolver::Merge(larger, 10, 40, "_price"), 40);
    // The remote value must convert to int before the strategy can compare it, so a text is an
    // error and does not fall back to the local 10.
    EXPECT_THROW(Resolver::Merge(larger, 10, "many", "_price"), engine::JsonValueError);
}

TEST(MergeStrategy, JoinMergesArraysItemByItemOnlyAtTheirOwnLength) {
    const JoinMergeJsonConverter join;
    const json local = {{"rooms", {{{"size", 2}, {"name", "hall"}}, {{"size", 3}}}}};
    // Items are paired by position: the first takes size 5 and keeps its name "hall", the second
    // goes from 3 to 6.
    EXPECT_EQ(join.ReadJson(local, {{"rooms", {{{"size", 5}}, {{"size", 6}}}}}, ""),
              json({{"rooms", {{{"size", 5}, {"name", "hall"}}, {{"size", 6}}}}}));
    try {
        // One remote item against two local ones can't be paired, so the merge throws and names
        // the array.
        join.ReadJson(local, {{"rooms", {{{"size", 5}}}}}, "");
        FAIL() << "a shorter remote array must be refused";
    } catch (const engine::ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "Number of items in remote array 'rooms' is not equal to capacity of local array.");
    }
    // The converter only reads: it never offers itself for a type, and writing throws.
    EXPECT_FALSE(join.CanConvert());
    EXPECT_THROW(join.WriteJson(), engine::NotSupportedError);
}

TEST(MergeStrategy, UnknownStrategiesAndMissingCustomOnesAreRefused) {
    // None is refused, so a forgotten strategy shows up at once and isn't taken for a default.
    EXPECT_THROW(Resolver::ApplyStrategy(MergeStrategy::None), engine::NotSupportedError);
    EXPECT_THROW(CustomMergeJsonConverter(nullptr), engine::ArgumentNullError);
    EXPECT_EQ(Resolver::DefaultStrategy(Resolver::MemberKind::Object), MergeStrategy::Join);
    EXPECT_EQ(Resolver::DefaultStrategy(Resolver::MemberKind::Array), MergeStrategy::Replace);
}

// The mode is a plain field, so the test can change it between two overlays on the same object.
struct EditorOnlyTuning : IRemoteConfigOperatingMode {
    RemoteConfigOperatingMode mode = RemoteConfigOperatingMode::Editor;
    int speed = 1;
    RemoteConfigOperatingMode OperatingMode() const override { return mode; }
    static void Describe(engine::TypeBuilder<EditorOnlyTuning>& type) {
        type.Field("_speed", &EditorOnlyTuning::speed);
    }
};

TEST(MergeStrategy, TheFirstOverlayLeavesTargetsThatAreNotForBuildsAlone) {
    EditorOnlyTuning tuning;
    // The mode lacks the Build bit, so the overlay is skipped without an error and the speed stays
    // 1.
    quillora::RemoteConfigUtils::ApplyRemoteConfig(tuning, R"({"_speed": 4})");
    EXPECT_EQ(tuning.speed, 1);
    // Both modes are combined as bits through int. The same JSON now gets through, so the mode
    // alone made the difference.
    tuning.mode = RemoteConfigOperatingMode(static_cast<int>(RemoteConfigOperatingMode::Build) |
                                            static_cast<int>(RemoteConfigOperatingMode::Editor));
    quillora::RemoteConfigUtils::ApplyRemoteConfig(tuning, R"({"_speed": 4})");
    EXPECT_EQ(tuning.speed, 4);
}

} // namespace
} // namespace quillora::remote_config
