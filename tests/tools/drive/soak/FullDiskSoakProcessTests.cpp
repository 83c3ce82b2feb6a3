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

/// How the data folder stops taking writes in the middle of play.
enum class Fault { FillsUp, TurnsReadOnly };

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

/// In the driver's process before it starts: writes past a file size limit fail instead of stopping the process,
/// and a driver started by root runs as nobody, whom file permissions bind.
void PrepareChild(bool dropRoot) {
    std::signal(SIGXFSZ, SIG_IGN);
    if (dropRoot) {
        (void)::setgid(NobodyId);
        (void)::setuid(NobodyId);
    }
}

class FullDiskSoak : public testing::TestWithParam<Fault> {};

// When the data folder stops taking writes, the game says so in its log and plays on, and the save written before
// stays whole.
// Disabled: the size limit cannot yet be set on the driver from here (prlimit fails), and a folder made read-only
// still takes the store's writes through the files it holds open.
TEST_P(FullDiskSoak, DISABLED_PlayGoesOnAndTheEarlierSaveStaysWhole) {
    const Fault fault = GetParam();
    const fs::path data = nookwise::testing::FreshFolder("soak-disk", fault == Fault::FillsUp ? "full" : "readonly");
    const bool dropRoot = ::geteuid() == 0;
    if (dropRoot) {
        fs::permissions(data.parent_path(), fs::perms::others_exec, fs::perm_options::add);
        ASSERT_EQ(::chown(data.c_str(), NobodyId, NobodyId), 0);
    }
    json earlier;
    {
        DriverProcess driver(data, {"--seed", "1"}, [dropRoot] { PrepareChild(dropRoot); });
        ASSERT_TRUE(driver.Ask("play order").value("ok", false));
        ASSERT_TRUE(driver.Ask("play level").value("ok", false));
        ASSERT_TRUE(driver.Ask("pause").value("ok", false)); // a pause writes the whole record
        driver.Ask("resume");
        earlier = StoredRecord(data);
        ASSERT_FALSE(earlier.is_null());
        ASSERT_EQ(driver.Errors(), 0);
        if (fault == Fault::FillsUp) {
            FillUp(driver.Pid());
        } else {
            SetWritable(data, false);
        }
        EXPECT_TRUE(driver.Ask("play city").value("ok", false)) << "the result pays and the city opens";
        EXPECT_TRUE(driver.Ask("play order").value("ok", false));
        EXPECT_TRUE(driver.Ask("play level").value("ok", false));
        driver.Ask("pause");
        driver.Ask("resume");
        EXPECT_GT(driver.Errors(), 0) << "the failed writes are logged";
        EXPECT_EQ(driver.Quit(), 0);
    }
    SetWritable(data, true);
    EXPECT_EQ(StoredRecord(data), earlier);
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Faults, FullDiskSoak, testing::Values(Fault::FillsUp, Fault::TurnsReadOnly),
                         [](const testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param == Fault::FillsUp ? "FillsUp" : "TurnsReadOnly");
                         });

} // namespace
