#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "game/records/RecordTypes.h"

namespace stowly::testing {

/// Collects the warnings logged while it lives.
class WarningLog {
public:
    WarningLog() {
        engine::Log::MessageLogged().SubscribeFor(_listener, [this](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Warning) {
                _warnings.push_back(entry.message);
            }
        });
    }
    const std::vector<std::string>& Warnings() const { return _warnings; }

private:
    engine::Lifetime _listener;
    std::vector<std::string> _warnings;
};

/// Registers the game's records, as the application does at start.
class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterRecordTypes(); }
};

} // namespace stowly::testing
