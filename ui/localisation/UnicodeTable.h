#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <unordered_map>

namespace quillora::localization::unicode {

/// The bidirectional class of a character, as far as reordering needs it.
enum class BidirectionalCategory : std::uint8_t {
    Undefined = 0,
    LeftToRight = 1,
    RightToLeft = 2,
    RightToLeftArabic = 3
};

/// One character's entry of the table.
struct UnicodeTableRecord {
    std::int32_t Code = 0;
    BidirectionalCategory Category = BidirectionalCategory::Undefined;

    /// The record of one line of the character database's main data file: fields split by ";", field 0 the code
    /// point in hexadecimal, field 4 the bidirectional class ("L", "R", "AL"; any other is undefined). None for a
    /// line with fewer than five fields or a code point that is not hexadecimal.
    static std::optional<UnicodeTableRecord> Parse(std::string_view line);
    /// Writes the code point as a little-endian int32 and the category as one byte.
    void Write(std::ostream& out) const;
};

/// The table of bidirectional categories, read once from the binary resource "UnicodeTable" (little-endian int32
/// version 1, int32 count, then count records of int32 code point and category byte). Main thread only.
class UnicodeTable {
public:
    static constexpr std::int32_t SupportedVersion = 1;
    static constexpr const char* ResourceName = "UnicodeTable";

    /// Reads `in`; `engine::FormatError` "Not supported version on file ({0})." for another version, and for a
    /// stream that ends early.
    static UnicodeTable Read(std::istream& in);
    /// The table of the resource, loaded on first use; `engine::FormatError` when it is missing or broken.
    static const UnicodeTable& Shared();

    const std::unordered_map<std::int32_t, UnicodeTableRecord>& Records() const { return _records; }
    /// `Undefined` for a code point without a record.
    BidirectionalCategory GetBidirectionalCategory(std::int32_t code) const;
    /// Whether the character runs right to left (Hebrew, Arabic and their kin).
    bool IsRtlChar(std::int32_t code) const;

private:
    std::unordered_map<std::int32_t, UnicodeTableRecord> _records;
};

} // namespace quillora::localization::unicode
