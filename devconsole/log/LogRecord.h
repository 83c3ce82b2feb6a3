#pragma once

#include <chrono>
#include <string>

namespace vantor::devconsole {

/// The kinds of logged message, as the log page counts and filters them.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// One captured message, copied by value.
struct LogRecord {
    LogType Type = LogType::Log;
    std::chrono::system_clock::time_point Time;
    std::string Message;
    std::string StackTrace; // frames separated by line feeds
};

} // namespace vantor::devconsole
