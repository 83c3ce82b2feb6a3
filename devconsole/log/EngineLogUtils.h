#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "devconsole/log/LogRecord.h"

namespace vantor::devconsole {

/// How the log page names, colours, filters and counts each kind of record. Pure functions; any thread.
class EngineLogUtils {
public:
    EngineLogUtils() = delete;

    /// Which of the page's counters a record adds to.
    enum class CountKind { None, Errors, Warnings, Info };

    /// Filter bits of error, assert and exception records.
    static constexpr int ErrorRecordMask = 19;
    static constexpr int WarningRecordMask = 4;
    static constexpr int InfoRecordMask = 8;

    /// "<color=red>" for errors, asserts and exceptions, "<color=yellow>" for warnings, empty for the rest.
    static std::string_view GetRichTextColorTag(LogType type);
    /// "Error", "Assert", "Warning", "Info", "Exception", or the decimal value of an unknown type.
    static std::string GetRecordTypeName(LogType type);
    /// The type's filter bit: 1 << (value mod 32).
    static int GetRecordMask(LogType type);
    static CountKind GetCountKind(LogType type);
    /// The first non-empty stack line that is not a frame of the engine's own logging calls; empty when none.
    static std::string GetTopStackLine(std::string_view stackTrace);
    /// The local wall-clock time as "HH:MM:SS".
    static std::string FormatLongTime(std::chrono::system_clock::time_point time);
    /// A row's rich text: coloured "[time] message", then the top stack line in grey on a line of its own.
    static std::string FormatRowText(const LogRecord& record);
    /// What the details panel's Copy button puts on the clipboard.
    static std::string FormatClipboardText(const LogRecord& record);
};

} // namespace vantor::devconsole
