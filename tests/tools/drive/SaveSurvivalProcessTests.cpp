#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view SaveKey = "GameSaveData";

fs::path FreshFolder(const std::string& name) {
    return nookwise::testing::FreshFolder("survival", name);
}

/// The save text in the store now, parsed; null when there is none.
json StoredRecord(const fs::path& data) {
    const auto store = engine::KeyValueStore::Open(data / "prefs.db");
    return store->Has(SaveKey) ? json::parse(store->GetString(SaveKey)) : json();
}

/// A record that lacks most members: the game fills them with their defaults when it reads it, so the stored text
/// grows to the whole record only when the game writes it back.
void StorePartialRecord(const fs::path& data, const json& members) {
    engine::KeyValueStore::Open(data / "prefs.db")->SetString(SaveKey, members.dump());
}

json RecordOf(DriverProcess& driver) {
    const json answer = driver.Ask("record");
    EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
    return answer.value("value", json());
}

TEST(SaveSurvival, ARecordSurvivesPauseResumeAndQuit) {
    const fs::path data = FreshFolder("quit");
    StorePartialRecord(data, {{"LevelNumber", 7}, {"LevelName", "lvl1"}, {"FreeHintsUsed", 3}});
    json before;
    {
        DriverProcess driver(data);
        ASSERT_TRUE(driver.Ask("step 5").value("ok", false));
        before = RecordOf(driver);
        EXPECT_EQ(before["LevelNumber"], 7);
        EXPECT_EQ(before["LevelName"], "lvl1");
        driver.Ask("step 240"); // the saved level loads and runs
        ASSERT_TRUE(driver.Ask("pause").value("ok", false));
        EXPECT_EQ(StoredRecord(data), RecordOf(driver)) << "a pause writes the whole record";
        driver.Ask("resume");
        driver.Ask("step 5");
        before = RecordOf(driver);
        driver.Ask("quit");
        EXPECT_EQ(driver.Finish(), 0);
    }
    DriverProcess again(data);
    again.Ask("step 1"); // the start scene loads the record in the first frame
    const json after = RecordOf(again);
    EXPECT_EQ(after, before);
    EXPECT_EQ(after["FreeHintsUsed"], 3);
    EXPECT_EQ(again.Finish(), 0);
    fs::remove_all(data);
}

TEST(SaveSurvival, ARecordSurvivesSigterm) {
    const fs::path data = FreshFolder("sigterm");
    StorePartialRecord(data, {{"LevelNumber", 9}, {"LevelName", "lvl1"}});
    json before;
    {
        DriverProcess driver(data);
        ASSERT_TRUE(driver.Ask("step 5").value("ok", false));
        before = RecordOf(driver);
        ASSERT_TRUE(before.contains("DataVersion"));
        ASSERT_FALSE(StoredRecord(data).contains("DataVersion")) << "nothing has written the record yet";
        EXPECT_EQ(driver.Finish(SIGTERM), 0) << "a terminated driver quits as on a quit";
    }
    EXPECT_EQ(StoredRecord(data), before);
    DriverProcess again(data);
    again.Ask("step 1"); // the start scene loads the record in the first frame
    const json after = RecordOf(again);
    EXPECT_EQ(after, before);
    EXPECT_EQ(after["LevelNumber"], 9);
    EXPECT_EQ(again.Finish(), 0);
    fs::remove_all(data);
}

} // namespace
