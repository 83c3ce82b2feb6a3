/*
 * Checks how JSON text is overlaid onto described C++ objects, both through the utility calls and
 * through a host builder. `Tuning` is the usual target: its `Describe` ties each underscored JSON
 * name to a member, and its defaults differ from the values asserted as applied, so a check can
 * tell a changed member from an untouched one. `Reward` and `City` are nested records that merge
 * differently. The fixture's log holds the other half of the results, and the cases that check
 * several texts clear it between runs so one failure can't vouch for another.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/types/TypeBuilder.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "tests/ui/UiFixture.h"
#include "ui/services/remoteconfig/RemoteConfigExtensions.h"
#include "ui/services/remoteconfig/RemoteConfigUtils.h"

namespace quillora::remote_config {
namespace {

// `ReadsAsNewValue` makes an incoming record replace the old one outright: {"_gems": 3} over {5,
// 7} gives {3, 0}, with the stars taken from the member default and not from the 7.
struct Reward {
    int gems = 0;
    int stars = 0;
    static void Describe(engine::TypeBuilder<Reward>& type) {
        type.ReadsAsNewValue();
        type.Field("_gems", &Reward::gems);
        type.Field("_stars", &Reward::stars);
    }
};

// Described without `ReadsAsNewValue`, so members the text leaves out stay as they are:
// {"_buildings": 9} still leaves the name at "town".
struct City {
    int buildings = 4;
    std::string name = "town";
    static void Describe(engine::TypeBuilder<City>& type) {
        type.Field("_buildings", &City::buildings);
        type.Field("_name", &City::name);
    }
};

// Holds a `City` both by value and through a `shared_ptr`, so both ways of nesting a record are
// covered.
struct Tuning {
    int first = 1;
    int second = 2;
    float speed = 1.5f;
    std::vector<std::string> levels{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    Reward reward{5, 7};
    City city;
    std::shared_ptr<City> home = std::make_shared<City>();
    static void Describe(engine::TypeBuilder<Tuning>& type) {
        type.Field("_first", &Tuning::first);
        type.Field("_second", &Tuning::second);
        type.Field("_speed", &Tuning::speed);
        type.Field("_levels", &Tuning::levels);
        type.Field("_reward", &Tuning::reward);
        type.Field("_city", &Tuning::city);
        type.Field("_home", &Tuning::home);
    }
};

using RemoteConfigTest = testing::UiTest;

TEST_F(RemoteConfigTest, MembersMergeNestedRecordsAndReplaceListsWithoutAWord) {
    Tuning tuning;
    // The list goes from ten entries to three, so a merge by index would leave seven old ones
    // behind. `_unknown` matches no described field and must be skipped without counting as a
    // failure.
    RemoteConfigUtils::ApplyRemoteConfig(
        tuning, R"({"_levels": ["x", "y", "z"], "_city": {"_buildings": 9}, "_reward": {"_gems": 3},
                    "_unknown": {"deep": [1, 2]}, "_home": {"_name": "nook"}})");
    EXPECT_EQ(tuning.levels, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(tuning.city.buildings, 9);
    EXPECT_EQ(tuning.city.name, "town");
    EXPECT_EQ(tuning.reward.gems, 3);
    EXPECT_EQ(tuning.reward.stars, 0) << "a value record is built anew";
    EXPECT_EQ(tuning.home->name, "nook");
    EXPECT_EQ(tuning.home->buildings, 4);
    EXPECT_TRUE(logged.empty());
}

TEST_F(RemoteConfigTest, MembersApplyInDocumentOrderAndThoseBeforeABreakStay) {
    std::vector<std::string> order;
    // The names are not in alphabetical order, so gathering them first in a key-sorted object, as
    // nlohmann's default json does, would fail the check. The nested `b` and `n` must not reach
    // the callback, and the text breaks at `tru`, after three complete members.
    RemoteConfigUtils::Apply(R"({"z": 1, "a": [1, {"b": 2}], "m": {"n": null}, "b": tru})",
                             [&order](std::string_view name, const nlohmann::json&) {
                                 order.emplace_back(name);
                                 // An empty optional reports no error, and the walk goes on to the
                                 // next member.
                                 return std::optional<std::string>();
                             });
    EXPECT_EQ(order, (std::vector<std::string>{"z", "a", "m"}));
    EXPECT_TRUE(Logged(std::string(RemoteConfigUtils::FailureMessage)));

    Tuning tuning;
    logged.clear();
    RemoteConfigUtils::ApplyRemoteConfig(tuning, R"({"_second": 20, "_first": 10, "_speed": 2.0, "_levels": [)");
    EXPECT_EQ(tuning.second, 20);
    EXPECT_EQ(tuning.first, 10);
    EXPECT_EQ(tuning.speed, 2.0f);
    EXPECT_EQ(tuning.levels.size(), 10u) << "a member cut short is not applied";
    EXPECT_TRUE(Logged(std::string(RemoteConfigUtils::FailureMessage)));
}

TEST_F(RemoteConfigTest, WrongTypesAndNullRecordsAreLoggedAndKeepTheOldValue) {
    // Each text puts the bad member between two good ones: `_first` becoming 10 proves the overlay
    // began, `_second` staying 2 proves it stopped.
    for (const char* json :
         {R"({"_first": 10, "_city": null, "_second": 20})", R"({"_first": 10, "_home": null, "_second": 20})",
          R"({"_first": 10, "_speed": "fast", "_second": 20})",
          R"({"_first": 10, "_reward": [1, 2], "_second": 20})"}) {
        SCOPED_TRACE(json);
        Tuning tuning;
        logged.clear();
        RemoteConfigUtils::ApplyRemoteConfig(tuning, json);
        EXPECT_EQ(tuning.first, 10);
        EXPECT_EQ(tuning.second, 2) << "the overlay stops at the bad member";
        ASSERT_NE(tuning.home, nullptr);
        EXPECT_EQ(tuning.city.buildings, 4);
        EXPECT_EQ(tuning.speed, 1.5f);
        EXPECT_EQ(tuning.reward.gems, 5);
        // A failure makes two entries, the general message first. The ASSERT ends the case on a
        // wrong count, so `logged[0]` is not read from an empty vector.
        ASSERT_EQ(logged.size(), 2u);
        EXPECT_EQ(logged[0], RemoteConfigUtils::FailureMessage);
    }
    Tuning tuning;
    // Null is refused for a record but accepted for a list, which loses its ten entries.
    RemoteConfigUtils::ApplyRemoteConfig(tuning, R"({"_levels": null})");
    EXPECT_TRUE(tuning.levels.empty()) << "a null list reads as empty";
}

TEST_F(RemoteConfigTest, HostileTextsNeitherCrashNorHang) {
    // 1e400 is beyond the largest double (about 1.8e308), the 30-digit integer beyond 64 bits, and
    // \xff\xfe is not valid UTF-8. Nesting 100,000 deep could exhaust the stack of a plainly
    // recursive parser. The lone zero byte is built by count because the literal "\0" would
    // convert to an empty string.
    const std::vector<std::string> texts{
        R"({"_first": )",
        R"({"_first": 1e400})",
        R"({"_first": 123456789012345678901234567890})",
        R"({"_speed": 1e400})",
        "{\"_city\": {\"_name\": \"\xff\xfe\"}}",
        "{\"_city\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
        std::string(100000, '['),
        std::string(100000, '{'),
        "[1, 2]",
        "\"just text\"",
        R"({"_first": 1} trailing)",
        std::string(1, '\0'),
    };
    for (const std::string& text : texts) {
        // Some texts run to 200,000 characters; the first forty are enough to tell them apart in a
        // report.
        SCOPED_TRACE(text.substr(0, 40));
        Tuning tuning;
        logged.clear();
        RemoteConfigUtils::ApplyRemoteConfig(tuning, text);
        EXPECT_TRUE(Logged(std::string(RemoteConfigUtils::FailureMessage)));
        // `_first` is left unchecked, since a text that fails late, such as the one with trailing
        // words, may have applied it already.
        EXPECT_EQ(tuning.city.name, "town");
        EXPECT_EQ(tuning.speed, 1.5f);
    }
}

TEST_F(RemoteConfigTest, HostRunActionOverlaysWhatTheFunctionReturnsAtRunTime) {
    auto tuning = std::make_shared<Tuning>();
    std::string remote;
    auto builder = vantor::AppHost::CreateDefault();
    // The function captures `remote` by reference and the text is assigned after this call, so 42
    // can arrive only if the function is called later. `remote` must therefore outlive the run.
    RemoteConfigExtensions::ApplyRemoteConfig(*builder, tuning,
                                              RemoteConfigExtensions::JsonFunc([&remote] { return remote; }));
    // A null target is refused at registration, before a host is built.
    EXPECT_THROW(RemoteConfigExtensions::ApplyRemoteConfig(*builder, std::shared_ptr<Tuning>(), std::string("{}")),
                 engine::ArgumentNullError);
    remote = R"({"_first": 42})";
    builder->Build()->RunAsync({});
    // Nothing waits on `RunAsync`, so the started host is given time to reach the overlay before
    // the check.
    RunSeconds(0.1);
    EXPECT_EQ(tuning->first, 42);
}

} // namespace
} // namespace quillora::remote_config
