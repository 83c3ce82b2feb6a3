/*
 * Reads the table that gives each listed character its text direction and answers lookups from it.
 * Parsing turns one line of character data into a record and writing puts a record into five
 * bytes, the layout the reader expects after its version and count. The shared table runs the same
 * reader over the bundled resource, so a bad resource surfaces as an exception from the first
 * lookup that needs it. The direction test rests on the category lookup.
 */
#include "ui/localisation/UnicodeTable.h"

#include <array>
#include <charconv>
#include <sstream>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

namespace quillora::localization::unicode {
namespace {

constexpr int CodeField = 0;
constexpr int ClassField = 4;
constexpr int Hexadecimal = 16;

std::int32_t ReadInt32(std::istream& in) {
    std::array<unsigned char, 4> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
        throw engine::FormatError("The bidirectional table ends early.");
    }
    // Assembled byte by byte, lowest first, so the result does not depend on the machine's byte
    // order. The bytes are unsigned, which keeps one of 0x80 or more from spreading its sign into
    // the higher bits.
    const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                               (static_cast<std::uint32_t>(bytes[2]) << 16) |
                               (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

// The match is exact and case-sensitive; digits and punctuation classes such as "EN" or "ON" end
// as `Undefined`.
BidirectionalCategory CategoryOfClass(std::string_view bidiClass) {
    if (bidiClass == "L") {
        return BidirectionalCategory::LeftToRight;
    }
    if (bidiClass == "R") {
        return BidirectionalCategory::RightToLeft;
    }
    if (bidiClass == "AL") {
        return BidirectionalCategory::RightToLeftArabic;
    }
    return BidirectionalCategory::Undefined;
}

} // namespace

std::optional<UnicodeTableRecord> UnicodeTableRecord::Parse(std::string_view line) {
    std::array<std::string_view, ClassField + 1> fields{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t end = line.find(';', start);
        // Only the class field may end with the line; a missing separator before it means too few
        // fields.
        if (end == std::string_view::npos && i < ClassField) {
            return std::nullopt;
        }
        fields[i] = line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // After a last field without a separator this wraps to 0, which is harmless because the
        // loop ends there.
        start = end + 1;
    }
    const std::string_view code = fields[CodeField];
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value, Hexadecimal);
    // The whole field has to be consumed: "05D0" gives 1488, while "05D0x" stops early and is
    // refused.
    if (error != std::errc() || end != code.data() + code.size() || code.empty()) {
        return std::nullopt;
    }
    return UnicodeTableRecord{value, CategoryOfClass(fields[ClassField])};
}

void UnicodeTableRecord::Write(std::ostream& out) const {
    // Code 0x05D0 of category `RightToLeft` is written as D0 05 00 00 02.
    const auto bits = static_cast<std::uint32_t>(Code);
    const std::array<char, 5> bytes{static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                                    static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF),
                                    static_cast<char>(Category)};
    out.write(bytes.data(), bytes.size());
}

UnicodeTable UnicodeTable::Read(std::istream& in) {
    const std::int32_t version = ReadInt32(in);
    if (version != SupportedVersion) {
        throw engine::FormatError("Not supported version on file (" + std::to_string(version) + ").");
    }
    const std::int32_t count = ReadInt32(in);
    UnicodeTable table;
    // A negative count reserves nothing and skips the loop, giving an empty table.
    table._records.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t code = ReadInt32(in);
        // Kept as an int so that a byte of 0xFF stays distinct from the end of the stream.
        const int category = in.get();
        if (category == std::char_traits<char>::eof()) {
            throw engine::FormatError("The bidirectional table ends early.");
        }
        // A code that occurs twice keeps its last record.
        table._records[code] = UnicodeTableRecord{code, static_cast<BidirectionalCategory>(category)};
    }
    return table;
}

const UnicodeTable& UnicodeTable::Shared() {
    // Initialised once; if the lambda throws, the table stays uninitialised and the next call
    // tries again.
    static const UnicodeTable table = [] {
        const auto bytes = engine::Assets::ReadText(std::string("resources/") + ResourceName);
        if (!bytes) {
            throw engine::FormatError("The resource UnicodeTable is missing.");
        }
        std::istringstream in(*bytes, std::ios::binary);
        return Read(in);
    }();
    return table;
}

BidirectionalCategory UnicodeTable::GetBidirectionalCategory(std::int32_t code) const {
    const auto found = _records.find(code);
    return found != _records.end() ? found->second.Category : BidirectionalCategory::Undefined;
}

bool UnicodeTable::IsRtlChar(std::int32_t code) const {
    const BidirectionalCategory category = GetBidirectionalCategory(code);
    return category == BidirectionalCategory::RightToLeft || category == BidirectionalCategory::RightToLeftArabic;
}

} // namespace quillora::localization::unicode
