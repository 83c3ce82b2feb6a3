#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view SaveKey = "GameSaveData";

fs::path FreshFolder(const std::string& name) {
    const fs::path folder =
        fs::temp_directory_path() / ("nookwise-survival-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

/// The driver as a separate process, spoken to a line at a time; its log is dropped.
class DriverProcess {
public:
    explicit DriverProcess(const fs::path& data) {
        int toChild[2];
        int fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
            return;
        }
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            std::freopen("/dev/null", "w", stderr);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const std::string folder = data.string();
            ::execl(NOOKWISE_DRIVE_BINARY, NOOKWISE_DRIVE_BINARY, "--data-dir", folder.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        _input = ::fdopen(toChild[1], "w");
        _output = ::fdopen(fromChild[0], "r");
    }

    ~DriverProcess() {
        if (_input != nullptr) {
            std::fclose(_input);
        }
        if (_output != nullptr) {
            std::fclose(_output);
        }
        if (_pid > 0 && !_waited) {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }

    /// Sends one command and reads its answer; null when the driver answered nothing.
    json Ask(const std::string& command) {
        std::fprintf(_input, "%s\n", command.c_str());
        std::fflush(_input);
        std::string line;
        for (int c = std::fgetc(_output); c != EOF && c != '\n'; c = std::fgetc(_output)) {
            line.push_back(static_cast<char>(c));
        }
        return line.empty() ? json() : json::parse(line);
    }

    /// The exit status after `signal`, or after the input ends when `signal` is 0; -1 when killed otherwise.
    int Finish(int signal = 0) {
        if (signal != 0) {
            ::kill(_pid, signal);
        } else {
            std::fclose(_input);
            _input = nullptr;
        }
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _pid = -1;
    FILE* _input = nullptr;
    FILE* _output = nullptr;
    bool _waited = false;
};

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
