#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Event.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// One logged line, as handed to `Log::MessageLogged`.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string stackTrace; // the exception's type for exceptions, else empty
};

/// The process's log. Lines go to standard error and to the log file once one is opened. Any thread may log;
/// `MessageLogged` is raised on the main thread only, at once for the main thread's lines and at the next
/// `DispatchPending` for the others'. A handler that logs is allowed: its line is raised after the current one.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    /// Logs an exception that was caught so that the frame could go on.
    static void Exception(const std::exception& error);
    static void Exception(std::exception_ptr error);

    /// Opens (truncating) the file that receives every line from now on; false when it can't be written.
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    /// Marks the calling thread as the main thread; the engine calls it once at start.
    static void SetMainThread();
    static bool IsMainThread();

    /// Raises `MessageLogged` for lines that other threads logged since the last call. Main thread only.
    static void DispatchPending();

    /// Errors and exceptions logged since the start of the process.
    static std::size_t ErrorCount();

    /// Whether lines also go to standard error (on by default).
    static void SetEchoToStandardError(bool echo);

    /// Raised on the main thread for every line.
    static Event<const LogEntry&>& MessageLogged();
};

} // namespace engine
