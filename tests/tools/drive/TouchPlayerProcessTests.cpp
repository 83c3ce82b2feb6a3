/*
 * Runs the driver program as a child process on a scripted list of commands and checks the JSON it
 * prints. Each script is written out in full before the driver starts, so no command can depend on
 * an earlier answer. The answers are collected in order and the tests pick them by position, the
 * first line of output belonging to the first command. Adding or removing a command therefore
 * shifts the indices of those after it.
 */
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

// Clears what an earlier run left at this path but creates nothing there, so the caller may use it
// for a folder or a file. The process id keeps test processes running at once apart; within one
// process, the same name gives the same path.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::temp_directory_path() / ("nookwise-tplayer-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    return folder;
}

struct DriverRun {
    // Stays -1 when the pipe can't be opened, so a check for 0 fails then too.
    int status = -1;
    std::vector<json> answers;
};

// Runs the driver on a fresh data folder with `arguments`, feeding it `input` line by line; the log is dropped.
DriverRun PlayInFreshFolder(const std::string& name, const std::string& arguments, const std::string& input) {
    const fs::path data = FreshFolder(name);
    const fs::path inputFile = FreshFolder(name + "-input");
    // The temporary stream is closed at the end of this statement, so the whole script is written
    // before the shell opens it.
    std::ofstream(inputFile) << input;
    const std::string command = std::string(NOOKWISE_DRIVE_BINARY) + " --data-dir " + data.string() + " --seed 7 " +
                                arguments + " < " + inputFile.string() + " 2>/dev/null";
    std::string output;
    DriverRun run;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        // A read may end in the middle of a line, so the output is joined whole before it is split
        // into answers.
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            output.append(buffer, read);
        }
        const int status = ::pclose(pipe);
        // Only a normal exit carries an exit code; an end by signal becomes -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Throws on a line that isn't JSON, so standard output must hold answers alone.
        run.answers.push_back(json::parse(line));
    }
    fs::remove(inputFile);
    fs::remove_all(data);
    return run;
}

std::vector<std::string> CompletedLevels(const json& recordAnswer) {
    return recordAnswer["value"]["_completedLevels"].get<std::vector<std::string>>();
}

std::size_t OrdersOf(const json& recordAnswer, const std::string& level) {
    std::size_t count = 0;
    for (const json& order : recordAnswer["value"]["_cityData"]["_orders"]) {
        count += order["LevelId"] == level;
    }
    return count;
}

// The whole loop by touches alone, twice: the city with its first customer, the order, the room, its result and
// gift, and the city again with the next orders.
TEST(TouchPlayerProcess, GoesFromTheCityThroughTwoOrderedRoomsBackToTheCityWithNoErrorLogged) {
    const DriverRun run = PlayInFreshFolder("loop", "",
                                            "play city\nrecord\nplay order\nrecord\nplay level\nplay city\nrecord\n"
                                            "play order\nplay level\nplay city\nrecord\nstats\nquit\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.answers.size(), 13u);
    // The positions of the `play` commands in the script: 0, 5 and 9 are the city, 2 and 7 the
    // orders, 4 and 8 the levels.
    for (const std::size_t play : {0u, 2u, 4u, 5u, 7u, 8u, 9u}) {
        EXPECT_TRUE(run.answers[play]["ok"].get<bool>()) << play << ": " << run.answers[play].dump();
    }
    const json& firstVisit = run.answers[1];
    EXPECT_EQ(firstVisit["value"]["LevelNumber"], 1);
    EXPECT_EQ(firstVisit["value"]["_cityData"]["_orders"].size(), 1u) << "one customer on the first visit";
    EXPECT_EQ(OrdersOf(firstVisit, "lvl1"), 1u);
    EXPECT_EQ(run.answers[3]["value"]["LevelName"], "lvl1") << "the accepted order's room runs";
    const json& secondVisit = run.answers[6];
    EXPECT_EQ(CompletedLevels(secondVisit), std::vector<std::string>{"lvl1"});
    EXPECT_EQ(secondVisit["value"]["LevelNumber"], 2);
    EXPECT_EQ(OrdersOf(secondVisit, "lvl1"), 0u) << "the first room is never ordered again";
    EXPECT_EQ(secondVisit["value"]["_cityData"]["_orders"].size(), 2u);
    EXPECT_EQ(CompletedLevels(run.answers[10]), (std::vector<std::string>{"lvl1", "lvl2"}));
    EXPECT_EQ(run.answers[10]["value"]["LevelNumber"], 3);
    EXPECT_EQ(run.answers[11]["errors"], 0);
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
    // Only lvl2 is listed: starting at it by option does not count lvl1 as completed.
    EXPECT_EQ(CompletedLevels(run.answers[5]), std::vector<std::string>{"lvl2"});
    EXPECT_EQ(run.answers[6]["errors"], 0);
}

} // namespace
