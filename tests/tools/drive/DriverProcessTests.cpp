/*
 * Runs the built driver through the shell as a whole process: all input is prepared up front,
 * output is collected to its end, and the tests then judge the exit status, the JSON lines and the
 * files left in the data folder. Tests about persistence run or prepare the same folder before a
 * later start, so they depend on each run having ended before the next begins.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

struct DriverRun {
    // Stays -1 when the pipe cannot be opened, and is also -1 when the shell did not exit
    // normally.
    int status = -1;
    std::string output;
};

// Deletes what an earlier use left but creates nothing, so the path can serve as a folder or, in
// RunDriver, as a plain file. The process id keeps parallel test processes apart.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("nookwise-drive-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    return folder;
}

// Runs the driver with `arguments`, feeding it `input`; its log (standard error) is dropped.
DriverRun RunDriver(const std::string& arguments, const std::string& input) {
    const fs::path inputFile = FreshFolder("input");
    std::ofstream(inputFile) << input;
    const std::string command =
        std::string(NOOKWISE_DRIVE_BINARY) + " " + arguments + " < " + inputFile.string() + " 2>/dev/null";
    DriverRun run;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        // Reads to the end of output before pclose, so the driver is never cut off while still
        // writing.
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            run.output.append(buffer, read);
        }
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::remove(inputFile);
    return run;
}

TEST(DriverProcess, AnswersEveryLineWithOneJsonObject) {
    const fs::path data = FreshFolder("lines");
    const DriverRun run =
        RunDriver("--data-dir " + data.string(), "step 3\nnonsense\ndown 0 10 20\nstep 1\nup 0\nstats\n");
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.output);
    std::string line;
    std::vector<nlohmann::json> answers;
    while (std::getline(lines, line)) {
        answers.push_back(nlohmann::json::parse(line));
    }
    // Six input lines give six answers; the refused one is answered too.
    ASSERT_EQ(answers.size(), 6u);
    EXPECT_EQ(answers[0]["frame"], 3);
    EXPECT_FALSE(answers[1]["ok"].get<bool>());
    // Only steps advance the count: 3 frames, then 1 more, make 4, with the bad line and the
    // touches adding none.
    EXPECT_EQ(answers[5]["frame"], 4);
    EXPECT_EQ(answers[5]["errors"], 0);
    EXPECT_TRUE(fs::exists(data / "prefs.db"));
    EXPECT_TRUE(fs::exists(data / "log.txt"));
    fs::remove_all(data);
}

TEST(DriverProcess, RefusesBadOptionsWithStatusTwoAndAHeldFolderWithOne) {
    EXPECT_EQ(RunDriver("--frobnicate", "").status, 2);
    EXPECT_EQ(RunDriver("", "").status, 2); // no data folder

    const fs::path data = FreshFolder("held");
    // The sleep keeps the holder's input open without sending a command, so it stays running for
    // about three seconds while the shell returns at once.
    const std::string holder =
        std::string("sleep 3 | ") + NOOKWISE_DRIVE_BINARY + " --data-dir " + data.string() + " >/dev/null 2>&1 &";
    ASSERT_EQ(std::system(holder.c_str()), 0);
    // Waits at most 100 × 20 ms, about two seconds, for the log file that shows the holder is
    // using the folder.
    for (int i = 0; i < 100 && !fs::exists(data / "log.txt"); ++i) {
        ::usleep(20'000);
    }
    EXPECT_EQ(RunDriver("--data-dir " + data.string(), "quit\n").status, 1);
}

// Counts lines from 0 and gives a JSON null when the output has fewer.
nlohmann::json AnswerAt(const std::string& output, std::size_t index) {
    std::istringstream lines(output);
    std::string line;
    for (std::size_t i = 0; std::getline(lines, line); ++i) {
        if (i == index) {
            return nlohmann::json::parse(line);
        }
    }
    return nullptr;
}

TEST(DriverProcess, TheSaveRecordWrittenAtTheEndOfInputIsTheOneTheNextStartReads) {
    const fs::path data = FreshFolder("record");
    const DriverRun first = RunDriver("--data-dir " + data.string(), "step 5\nrecord\n"); // no quit: end of input
    EXPECT_TRUE(engine::KeyValueStore::Open(data / "prefs.db")->Has("GameSaveData"));
    // The start scene loads the record in the first frame.
    const DriverRun second = RunDriver("--data-dir " + data.string(), "step 1\nrecord\nquit\n");
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    // Index 0 answers the step, index 1 the record.
    const nlohmann::json before = AnswerAt(first.output, 1);
    const nlohmann::json after = AnswerAt(second.output, 1);
    ASSERT_TRUE(before["ok"].get<bool>());
    EXPECT_TRUE(before["value"].contains("DataVersion"));
    EXPECT_EQ(after["value"], before["value"]);
    fs::remove_all(data);
}

TEST(DriverProcess, MovesAStoreThatIsNoDatabaseAsideAndStarts) {
    const fs::path data = FreshFolder("damaged");
    // FreshFolder leaves no folder behind, and the stream below cannot create one.
    fs::create_directories(data);
    std::ofstream(data / "prefs.db") << "these bytes are no database";
    const DriverRun run = RunDriver("--data-dir " + data.string(), "step 1\nquit\n");
    EXPECT_EQ(run.status, 0);
    std::ifstream kept(data / "prefs.db.damaged-1");
    std::string bytes((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "these bytes are no database");
    fs::remove_all(data);
}

} // namespace
