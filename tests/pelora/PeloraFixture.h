/*
 * Runs each test on a data folder of its own, with time that moves only as frames are run. A test
 * seeds files with WriteFile, calls StartSdk so that they are read, drives adverts with
 * RunSeconds, and reads the recorded events back as JSON. Seeding has to come before the start.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "pelora/Pelora.h"

namespace pelora::testing {

/// A fresh data folder and a started stand-in per test, on a clock that follows the frames.
class PeloraTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        // The plus sign turns the lambda into a plain function pointer.
        engine::Time::SetRealClock(+[] { return engine::Time::UnscaledTime(); });
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string("pelora-") + test->test_suite_name() + "-" + test->name());
        // Clears what an interrupted earlier run of the same test may have left.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "pelora");
    }
    void TearDown() override {
        // Stopped while its folder still exists.
        Pelora::Stop();
        std::filesystem::remove_all(folder);
    }

    void WriteFile(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the next call.
        std::ofstream(folder / "pelora" / name, std::ios::binary) << text;
    }
    void StartSdk(const std::string& applicationKey = "") const {
        PeloraConfiguration configuration;
        configuration.dataFolder = folder;
        configuration.textsFile = folder / "texts.csv";
        configuration.applicationKey = applicationKey;
        Pelora::Start(configuration);
    }
    // A file that does not exist yet gives an empty text and no error.
    std::string EventText() const {
        std::ifstream stream(folder / "pelora" / "events.jsonl", std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        std::istringstream lines(EventText());
        for (std::string line; std::getline(lines, line);) {
            events.push_back(nlohmann::json::parse(line));
        }
        return events;
    }
    static void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame: half a second gives 30 frames even if the
        // quotient comes out just under 30.
        for (int frame = 0; frame < static_cast<int>(seconds / Frame + 0.5); ++frame) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }

    std::filesystem::path folder;
};

} // namespace pelora::testing
