/*
 * Appends a thousand small events to a log capped at 4096 bytes and checks that the file stays
 * within the cap after each append and ends up with whole, ordered, recent lines.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "pelora/EventLog.h"

namespace pelora {
namespace {

TEST(EventLogTest, StaysWithinItsBoundKeepingTheNewestWholeLines) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "pelora-eventlog-bound.jsonl";
    std::filesystem::remove(file);
    constexpr std::uintmax_t Bound = 4096;
    EventLog log(file, Bound);
    for (int i = 0; i < 1000; ++i) {
        log.Append({{"event", "tick"}, {"n", i}});
        ASSERT_LE(std::filesystem::file_size(file), Bound);
    }
    std::ifstream stream(file);
    std::string line;
    int last = -1;
    int lines = 0;
    while (std::getline(stream, line)) {
        // Parsing throws on a line cut in the middle, which fails the test.
        const nlohmann::json event = nlohmann::json::parse(line);
        EXPECT_EQ(event["event"], "tick");
        EXPECT_GT(event["n"].get<int>(), last);
        last = event["n"].get<int>();
        ++lines;
    }
    EXPECT_EQ(last, 999);
    // Guards against trimming that discards nearly everything.
    EXPECT_GT(lines, 50);
    std::filesystem::remove(file);
}

} // namespace
} // namespace pelora
