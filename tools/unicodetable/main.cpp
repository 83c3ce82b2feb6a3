// Writes the table of bidirectional categories that the interface reorders right-to-left text by. Format, all
// little-endian: int32 version (1), int32 record count, then per record an int32 code point and one category byte
// (1 left-to-right, 2 right-to-left, 3 right-to-left Arabic). Code points of any other class are left out: a code
// point without a record reads as undefined.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include <unicode/uchar.h>

namespace {

constexpr std::int32_t TableVersion = 1;
constexpr std::uint8_t LeftToRight = 1;
constexpr std::uint8_t RightToLeft = 2;
constexpr std::uint8_t RightToLeftArabic = 3;
constexpr UChar32 LastCodePoint = 0x10FFFF;

struct Record {
    std::int32_t code;
    std::uint8_t category;
};

std::uint8_t CategoryOf(UChar32 code) {
    switch (u_charDirection(code)) {
    case U_LEFT_TO_RIGHT:
        return LeftToRight;
    case U_RIGHT_TO_LEFT:
        return RightToLeft;
    case U_RIGHT_TO_LEFT_ARABIC:
        return RightToLeftArabic;
    default:
        return 0;
    }
}

void WriteInt32(std::ofstream& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
    out.write(bytes, sizeof(bytes));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: nookwise-unicodetable OUTPUT\n");
        return 2;
    }
    std::vector<Record> records;
    for (UChar32 code = 0; code <= LastCodePoint; ++code) {
        // Only assigned characters carry a class of their own in the character database.
        if (u_charType(code) == U_UNASSIGNED) {
            continue;
        }
        if (const std::uint8_t category = CategoryOf(code); category != 0) {
            records.push_back({code, category});
        }
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "nookwise-unicodetable: cannot write %s\n", argv[1]);
        return 1;
    }
    WriteInt32(out, TableVersion);
    WriteInt32(out, static_cast<std::int32_t>(records.size()));
    for (const Record& record : records) {
        WriteInt32(out, record.code);
        out.put(static_cast<char>(record.category));
    }
    return out.good() ? 0 : 1;
}
