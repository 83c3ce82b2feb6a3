/*
 * Makes, prints, parses and hashes 16-byte identifiers. New ones draw four words from one
 * process-wide random stream, which starts from the clock and the system's entropy and can be
 * restarted with a fixed seed. Printing and parsing share one rule for where the hyphens go, so
 * text that was printed parses back to the same bytes.
 */
#include "engine/core/Guid.h"

#include <chrono>
#include <random>

#include "engine/core/RandomGenerator.h"

namespace engine {

namespace {

constexpr std::size_t ByteCount = 16;
constexpr std::size_t DigitCount = 32;
// The text has a hyphen before these byte indices: 8-4-4-4-12 digits.
constexpr bool HyphenBefore(std::size_t byte) {
    return byte == 4 || byte == 6 || byte == 8 || byte == 10;
}
constexpr std::uint8_t VersionByte = 6;
constexpr std::uint8_t VersionMask = 0x0F;
constexpr std::uint8_t Version4 = 0x40;
constexpr std::uint8_t VariantByte = 8;
constexpr std::uint8_t VariantMask = 0x3F;
constexpr std::uint8_t VariantRfc = 0x80;
constexpr char LowerDigits[] = "0123456789abcdef";

// Zero when the system offers no entropy device; the clock alone will then do for identifiers.
std::uint32_t DeviceEntropy() {
    try {
        std::random_device device;
        return device();
    } catch (const std::exception&) {
        return 0;
    }
}

std::uint32_t SystemSeed() {
    const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Folds the upper half of the tick count into the lower, so that no clock bits are lost in the
    // cut to 32 bits. Zero entropy leaves the folded clock unchanged.
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32)) ^ DeviceEntropy();
}

RandomGenerator& Stream() {
    // Built and seeded on first use; SetSeed may therefore come before the first NewGuid.
    static RandomGenerator stream(SystemSeed());
    return stream;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Reads 32 hex digits, with hyphens where the 8-4-4-4-12 form has them when `hyphens`.
std::optional<Guid> ReadDigits(std::string_view text, bool hyphens) {
    // Nothing here checks the length: the caller must pass exactly 36 characters with hyphens or
    // 32 without, or the reads run past the end.
    std::array<std::uint8_t, ByteCount> bytes{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < ByteCount; ++i) {
        if (hyphens && HyphenBefore(i)) {
            if (text[at] != '-') {
                return std::nullopt;
            }
            ++at;
        }
        const int high = HexValue(text[at]);
        const int low = HexValue(text[at + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // The first digit is the high half: "4f" gives 4 * 16 + 15 = 79.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
        at += 2;
    }
    return Guid(bytes);
}

} // namespace

Guid Guid::NewGuid() {
    std::array<std::uint8_t, ByteCount> bytes{};
    RandomGenerator& stream = Stream();
    for (std::size_t i = 0; i < ByteCount; i += 4) {
        const std::uint32_t word = stream.NextUInt();
        for (std::size_t k = 0; k < 4; ++k) {
            // Takes the low byte first, by shifts and not by copying memory, so a seed gives the
            // same bytes whatever the machine's byte order: 0x11223344 is stored as 44 33 22 11.
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
    }
    // Overwrites the top four bits of byte 6 with the version and the top two of byte 8 with the
    // variant, keeping the other random bits: 0xAB becomes 0x4B, and 0xFF becomes 0xBF.
    bytes[VersionByte] = static_cast<std::uint8_t>((bytes[VersionByte] & VersionMask) | Version4);
    bytes[VariantByte] = static_cast<std::uint8_t>((bytes[VariantByte] & VariantMask) | VariantRfc);
    return Guid(bytes);
}

void Guid::SetSeed(std::uint32_t seed) {
    Stream().SetSeed(seed);
}

void Guid::ToChars(char (&out)[TextLength]) const {
    std::size_t at = 0;
    for (std::size_t i = 0; i < ByteCount; ++i) {
        if (HyphenBefore(i)) {
            out[at++] = '-';
        }
        // High half first, as ReadDigits expects; 32 digits and 4 hyphens fill the buffer exactly.
        out[at++] = LowerDigits[_bytes[i] >> 4];
        out[at++] = LowerDigits[_bytes[i] & 0x0F];
    }
}

std::string Guid::ToString() const {
    char text[TextLength];
    ToChars(text);
    return std::string(text, TextLength);
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    // Braces are accepted around the hyphenated form only; 32 bare digits in braces make 34
    // characters, which match no branch below.
    if (text.size() == TextLength + 2 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, TextLength);
    }
    if (text.size() == TextLength) {
        return ReadDigits(text, true);
    }
    if (text.size() == DigitCount) {
        return ReadDigits(text, false);
    }
    return std::nullopt;
}

Guid Guid::Parse(std::string_view text) {
    if (const std::optional<Guid> guid = TryParse(text)) {
        return *guid;
    }
    throw GuidFormatError("Not a GUID: \"" + std::string(text) + "\"");
}

std::size_t Guid::Hash() const {
    // FNV-1a over the bytes, 64-bit; the same value wherever it runs.
    constexpr std::uint64_t OffsetBasis = 0xCBF29CE484222325ull;
    constexpr std::uint64_t Prime = 0x100000001B3ull;
    std::uint64_t hash = OffsetBasis;
    for (const std::uint8_t byte : _bytes) {
        hash = (hash ^ byte) * Prime;
    }
    return static_cast<std::size_t>(hash);
}

} // namespace engine
