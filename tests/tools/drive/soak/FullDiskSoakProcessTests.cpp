#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "tools/drive/DriverProcess.h"

namespace {

using nookwise::testing::DriverProcess;
namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view SaveKey = "GameSaveData";
constexpr uid_t NobodyId = 65534;
constexpr rlim_t NoRoomLeft = 1; // bytes a file may still grow to

json StoredRecord(const fs::path& data) {
    const auto store = engine::KeyValueStore::Open(data / "prefs.db");
    return store->Has(SaveKey) ? json::parse(store->GetString(SaveKey)) : json();
}

/// Makes every write of the running driver fail as on a full disk: files can no longer grow, and the write fails
/// with an error instead of a signal.
void FillUp(pid_t pid) {
    const rlimit limit{NoRoomLeft, NoRoomLeft};
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &limit, nullptr), 0);
}

void SetWritable(const fs::path& data, bool writable) {
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        fs::permissions(entry.path(), write, writable ? fs::perm_options::add : fs::perm_options::remove);
    }
    fs::permissions(data, write, writable ? fs::perm_options::add : fs::perm_options::remove);
}

/// In the driver's process before it starts: writes past a file size limit fail instead of stopping the process.
void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

/// In the driver's process before it starts: a driver started by root runs as nobody, whom file permissions bind.
void RunAsNobody() {
    if (::geteuid() == 0) {
        (void)::setgid(NobodyId);
        (void)::setuid(NobodyId);
    }
}

/// Plays a room to its result and pauses, which writes the whole record; whether all of it went well.
bool PlayARoomAndSave(DriverProcess& driver) {
    const bool played = driver.Ask("play city").value("ok", false) && driver.Ask("play order").value("ok", false) &&
                        driver.Ask("play level").value("ok", false);
    const bool paused = driver.Ask("pause").value("ok", false) && driver.Ask("resume").value("ok", false);
    return played && paused;
}

// When the disk fills up in the middle of play, the game says so in its log and plays on, and the save written
// before stays as it was.
TEST(FullDiskSoak, PlayGoesOnAndTheEarlierSaveStaysWholeWhenTheDiskFillsUp) {
    const fs::path data = nookwise::testing::FreshFolder("soak-disk", "full");
    DriverProcess driver(data, {"--seed", "1"}, IgnoreFileSizeSignal);
    ASSERT_TRUE(PlayARoomAndSave(driver));
    const json earlier = StoredRecord(data);
    ASSERT_FALSE(earlier.is_null());
    ASSERT_EQ(driver.Errors(), 0);
    FillUp(driver.Pid());
    EXPECT_TRUE(PlayARoomAndSave(driver)) << "the result pays, the city opens and the next room plays";
    EXPECT_GT(driver.Errors(), 0) << "the failed writes are logged";
    EXPECT_EQ(driver.Quit(), 0);
    EXPECT_EQ(StoredRecord(data), earlier);
    fs::remove_all(data);
}

// A data folder made read-only under a running game keeps the files it holds open, so play goes on and saves; the
// next start on that folder refuses to run, with a message, rather than play on a game it could not keep, and
// leaves the save it found whole.
TEST(FullDiskSoak, PlayGoesOnAndTheEarlierSaveStaysWholeInAReadOnlyFolder) {
    const fs::path data = nookwise::testing::FreshFolder("soak-disk", "readonly");
    if (::geteuid() == 0) {
        fs::permissions(data.parent_path(), fs::perms::others_exec, fs::perm_options::add);
        ASSERT_EQ(::chown(data.c_str(), NobodyId, NobodyId), 0);
    }
    {
        DriverProcess driver(data, {"--seed", "1"}, RunAsNobody);
        ASSERT_TRUE(PlayARoomAndSave(driver));
        SetWritable(data, false);
        EXPECT_TRUE(PlayARoomAndSave(driver));
        EXPECT_EQ(driver.Errors(), 0);
        EXPECT_EQ(driver.Quit(), 0);
    }
    const json earlier = StoredRecord(data);
    ASSERT_FALSE(earlier.is_null());
    {
        DriverProcess driver(data, {"--seed", "2"}, RunAsNobody);
        EXPECT_TRUE(driver.Ask("stats").is_null());
        EXPECT_EQ(driver.Finish(), 1);
    }
    SetWritable(data, true);
    EXPECT_EQ(StoredRecord(data), earlier);
    fs::remove_all(data);
}

} // namespace
