#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("nookwise-tplayer-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    return folder;
}

struct DriverRun {
    int status = -1;
    std::vector<json> answers;
};

// Runs the driver on a fresh data folder with `arguments`, feeding it `input` line by line; the log is dropped.
DriverRun PlayInFreshFolder(const std::string& name, const std::string& arguments, const std::string& input) {
    const fs::path data = FreshFolder(name);
    const fs::path inputFile = FreshFolder(name + "-input");
    std::ofstream(inputFile) << input;
    const std::string command = std::string(NOOKWISE_DRIVE_BINARY) + " --data-dir " + data.string() + " --seed 7 " +
                                arguments + " < " + inputFile.string() + " 2>/dev/null";
    std::string output;
    DriverRun run;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            output.append(buffer, read);
        }
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        run.answers.push_back(json::parse(line));
    }
    fs::remove(inputFile);
    fs::remove_all(data);
    return run;
}

std::vector<std::string> CompletedLevels(const json& recordAnswer) {
    return recordAnswer["value"]["_completedLevels"].get<std::vector<std::string>>();
}

// The whole game so far, by touches alone: the first level, its result screen's reward, the second level.
TEST(TouchPlayerProcess, FinishesBothLevelsFromAnEmptyDataFolderWithNoErrorLogged) {
    const DriverRun run = PlayInFreshFolder("both", "", "play level\nrecord\nplay level\nrecord\nstats\nquit\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.answers.size(), 6u);
    EXPECT_TRUE(run.answers[0]["ok"].get<bool>()) << run.answers[0].dump();
    EXPECT_EQ(CompletedLevels(run.answers[1]), std::vector<std::string>{"lvl1"});
    EXPECT_TRUE(run.answers[2]["ok"].get<bool>()) << run.answers[2].dump();
    EXPECT_EQ(CompletedLevels(run.answers[3]), (std::vector<std::string>{"lvl1", "lvl2"}));
    EXPECT_EQ(run.answers[4]["errors"], 0);
}

TEST(TouchPlayerProcess, TheLevelOptionStartsThatLevelWhoseStageAndLevelArePlayedToTheirEnd) {
    const DriverRun run = PlayInFreshFolder("option", "--level lvl2",
                                            "play stage\nstep 300\nrecord\nplay stage\nplay level\nrecord\n"
                                            "stats\nquit\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.answers.size(), 8u);
    // Before the level has loaded no stage runs, and the answer says so.
    EXPECT_FALSE(run.answers[0]["ok"].get<bool>());
    EXPECT_NE(run.answers[0]["error"].get<std::string>().find("no stage"), std::string::npos);
    EXPECT_EQ(run.answers[2]["value"]["LevelName"], "lvl2");
    EXPECT_EQ(run.answers[2]["value"]["_currentLevel"]["LevelSceneName"], "lvl2");
    EXPECT_TRUE(run.answers[3]["ok"].get<bool>()) << run.answers[3].dump();
    EXPECT_TRUE(run.answers[4]["ok"].get<bool>()) << run.answers[4].dump();
    EXPECT_EQ(CompletedLevels(run.answers[5]), std::vector<std::string>{"lvl2"});
    EXPECT_EQ(run.answers[6]["errors"], 0);
}

} // namespace
