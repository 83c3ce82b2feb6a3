/*
 * Turns a log record into display text, a colour tag, a filter bit and a counter kind, keeping no
 * state between calls. The row text combines the colour tag, the local time and one stack line,
 * while the clipboard text takes the plain type name and the whole stack trace. The switches name
 * each LogType and have no default, so a value outside the enum reaches the return after the
 * switch.
 */
#include "devconsole/log/EngineLogUtils.h"

#include <ctime>

#include <fmt/format.h>

namespace vantor::devconsole {
namespace {

// Frames of the engine's log functions themselves say nothing about who logged.
constexpr std::string_view LoggingFramePrefix = "engine::Log::";
constexpr std::string_view StackLineColorTag = "<color=#999999>";
constexpr std::string_view ColorEndTag = "</color>";
constexpr int FilterBitCount = 32;

} // namespace

std::string_view EngineLogUtils::GetRichTextColorTag(LogType type) {
    switch (type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
        return "<color=red>";
    case LogType::Warning:
        return "<color=yellow>";
    case LogType::Log:
        break;
    }
    return {};
}

std::string EngineLogUtils::GetRecordTypeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Info";
    case LogType::Exception:
        return "Exception";
    }
    return std::to_string(static_cast<int>(type));
}

int EngineLogUtils::GetRecordMask(LogType type) {
    // The modulo keeps the shift between 0 and 31, since shifting a 32-bit value further is
    // undefined. Exception (4) gives 1 << 4 = 16, which together with Error's 1 and Assert's 2
    // makes up ErrorRecordMask, 19.
    const unsigned shift = static_cast<unsigned>(static_cast<int>(type)) % FilterBitCount;
    return static_cast<int>(1u << shift);
}

EngineLogUtils::CountKind EngineLogUtils::GetCountKind(LogType type) {
    switch (type) {
    case LogType::Error:
    case LogType::Assert:
    case LogType::Exception:
        return CountKind::Errors;
    case LogType::Warning:
        return CountKind::Warnings;
    case LogType::Log:
        return CountKind::Info;
    }
    return CountKind::None;
}

std::string EngineLogUtils::GetTopStackLine(std::string_view stackTrace) {
    while (!stackTrace.empty()) {
        const std::size_t end = stackTrace.find('\n');
        // On the last line `end` is npos, and substr then takes everything that is left.
        std::string_view line = stackTrace.substr(0, end);
        // Dropping the carriage return lets a blank line that ends in CR LF count as empty below.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty() && !line.starts_with(LoggingFramePrefix)) {
            return std::string(line);
        }
        if (end == std::string_view::npos) {
            break;
        }
        stackTrace.remove_prefix(end + 1);
    }
    return {};
}

std::string EngineLogUtils::FormatLongTime(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // Fills the caller's own buffer, where localtime would share one between threads.
    localtime_r(&seconds, &local);
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

std::string EngineLogUtils::FormatRowText(const LogRecord& record) {
    const std::string_view tag = GetRichTextColorTag(record.Type);
    std::string text(tag);
    text += fmt::format("[{}] {}", FormatLongTime(record.Time), record.Message);
    // The stack line needs a line of its own, but a message that already ends in a line feed must
    // not get a blank line after it.
    if (!text.ends_with('\n')) {
        text += '\n';
    }
    // Info records open no colour tag, so there is none to close.
    if (!tag.empty()) {
        text += ColorEndTag;
    }
    text += StackLineColorTag;
    text += GetTopStackLine(record.StackTrace);
    text += ColorEndTag;
    return text;
}

std::string EngineLogUtils::FormatClipboardText(const LogRecord& record) {
    return fmt::format("Type: {}\nTime: {}\n\nMessage:\n{}\n\nStack Trace:\n{}\n", GetRecordTypeName(record.Type),
                       FormatLongTime(record.Time), record.Message, record.StackTrace);
}

} // namespace vantor::devconsole
