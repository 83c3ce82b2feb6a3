/*
 * Checks the helpers that turn a log record into a filter bit, a counter kind, a type name and
 * text for a row or the clipboard. The tests call the static functions directly with records built
 * by hand, so no canvas or frame is needed. Expected texts take their time part from
 * FormatLongTime on the same record, which keeps them independent of how a time is written.
 */
#include <gtest/gtest.h>

#include "devconsole/log/EngineLogUtils.h"
#include "engine/text/RichText.h"

namespace vantor::devconsole {
namespace {

using Kind = EngineLogUtils::CountKind;

// The type is held as a plain number so that the table can also list values that have no LogType
// name.
struct TypeRow {
    int value;
    int mask;
    Kind kind;
    const char* tag;
    const char* name;
};

TEST(EngineLogUtils, EachTypeHasItsBitCounterColourAndName) {
    // The mask is a single bit at the type's number, counted modulo 32: type 4 gives 16, type 7
    // gives 128, and 33 wraps to bit 1 and gives 2. The last two rows are unknown types, which
    // belong to no counter, have no colour and are named by their number.
    const TypeRow rows[] = {
        {0, 1, Kind::Errors, "<color=red>", "Error"},
        {1, 2, Kind::Errors, "<color=red>", "Assert"},
        {2, 4, Kind::Warnings, "<color=yellow>", "Warning"},
        {3, 8, Kind::Info, "", "Info"},
        {4, 16, Kind::Errors, "<color=red>", "Exception"},
        {7, 128, Kind::None, "", "7"},
        {33, 2, Kind::None, "", "33"},
    };
    for (const TypeRow& row : rows) {
        const auto type = static_cast<LogType>(row.value);
        SCOPED_TRACE(row.value);
        EXPECT_EQ(EngineLogUtils::GetRecordMask(type), row.mask);
        EXPECT_EQ(EngineLogUtils::GetCountKind(type), row.kind);
        EXPECT_EQ(EngineLogUtils::GetRichTextColorTag(type), row.tag);
        EXPECT_EQ(EngineLogUtils::GetRecordTypeName(type), row.name);
    }
    // Bits 1, 2 and 16 together give 19, the mask for the three types that count as errors.
    const int errors = EngineLogUtils::GetRecordMask(LogType::Error) | EngineLogUtils::GetRecordMask(LogType::Assert) |
                       EngineLogUtils::GetRecordMask(LogType::Exception);
    EXPECT_EQ(errors, EngineLogUtils::ErrorRecordMask);
}

TEST(EngineLogUtils, TopStackLineSkipsBlankLinesAndTheLoggersOwnFrames) {
    // Write, the empty line and Error are passed over, and the carriage return before the line
    // feed does not hide the logger's frame. The first line left is the game's own.
    EXPECT_EQ(EngineLogUtils::GetTopStackLine("engine::Log::Write\n\nengine::Log::Error\r\ngame::Level::Load\nx"),
              "game::Level::Load");
    EXPECT_EQ(EngineLogUtils::GetTopStackLine("engine::Log::Write\nengine::Log::Warning"), "");
    EXPECT_EQ(EngineLogUtils::GetTopStackLine(""), "");
}

TEST(EngineLogUtils, RowTextColoursTheMessageAndPutsTheStackLineInGreyOnItsOwnLine) {
    LogRecord record{LogType::Warning, {}, "low memory", "engine::Log::Warning\nItems::Load"};
    const std::string time = EngineLogUtils::FormatLongTime(record.Time);
    EXPECT_EQ(EngineLogUtils::FormatRowText(record),
              "<color=yellow>[" + time + "] low memory\n</color><color=#999999>Items::Load</color>");

    record.Type = LogType::Log;
    // The message already ends with a line feed, so no second one is added, unlike in the warning
    // above. A plain log has no colour tag, and the grey pair is written even when no stack line
    // is left.
    record.Message = "ends with a line feed\n";
    record.StackTrace = "engine::Log::Info";
    EXPECT_EQ(EngineLogUtils::FormatRowText(record), "[" + time + "] ends with a line feed\n<color=#999999></color>");
}

TEST(EngineLogUtils, RowColourTagsAreReadByTheTextMarkup) {
    const glm::vec4 base{1.0f};
    for (LogType type : {LogType::Error, LogType::Warning}) {
        engine::StyledText styled;
        engine::RichText::Parse(std::string(EngineLogUtils::GetRichTextColorTag(type)) + "x</color>", true, base,
                                styled);
        EXPECT_EQ(styled.plain, "x");
        ASSERT_FALSE(styled.runs.empty());
        // The base is white, so a different colour in the first run shows that the tag was
        // understood and not merely removed from the text.
        EXPECT_NE(styled.runs.front().color, base);
    }
}

TEST(EngineLogUtils, ClipboardTextListsTypeTimeMessageAndStack) {
    const LogRecord record{LogType::Exception, {}, "boom", "a\nb"};
    const std::string time = EngineLogUtils::FormatLongTime(record.Time);
    EXPECT_EQ(EngineLogUtils::FormatClipboardText(record),
              "Type: Exception\nTime: " + time + "\n\nMessage:\nboom\n\nStack Trace:\na\nb\n");
}

} // namespace
} // namespace vantor::devconsole
