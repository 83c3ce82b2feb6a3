/*
 * Decodes and encodes UTF-8 one code point at a time. `Decode` takes the sequence length from the
 * lead byte, checks each following byte before consuming it, and returns U+FFFD at the first that
 * does not fit. `Sanitize` feeds each decoded value to `Append`, so its output is well formed
 * whatever the input. No state is kept between calls; the caller's `position` carries the
 * progress.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

constexpr char32_t MaxCodePoint = 0x10FFFF;
constexpr char32_t SurrogateFirst = 0xD800;
constexpr char32_t SurrogateLast = 0xDFFF;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Number of continuation bytes for a lead byte, or -1 for a byte that can't start a sequence.
int ContinuationCount(unsigned char lead) {
    if (lead < 0x80) {
        return 0;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; leads
    // above 0xF4 would pass U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 1;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 2;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 3;
    }
    return -1;
}

// Ranges of the first continuation byte that keep a sequence well formed (no overlongs, surrogates or values past
// U+10FFFF), so that a bad sequence is cut at the same byte as the standard's "maximal subpart" rule.
bool IsValidSecondByte(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0:
        // E0 80 80 fails here at its second byte, so it reads as three U+FFFD: one for the lead
        // and one for each stray continuation byte.
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return IsContinuation(second);
    }
}

} // namespace

char32_t Utf8::Decode(std::string_view text, std::size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    const int count = ContinuationCount(lead);
    // Moving on before any check guarantees progress, which ends loops such as the one in
    // `Sanitize`.
    ++position;
    if (count == 0) {
        return lead;
    }
    if (count < 0) {
        return ReplacementCharacter;
    }
    // Indexed by continuation count, the masks strip the length marker from the lead byte.
    static constexpr unsigned char LeadMasks[] = {0, 0x1F, 0x0F, 0x07};
    char32_t value = lead & LeadMasks[count];
    for (int i = 0; i < count; ++i) {
        if (position >= text.size()) {
            return ReplacementCharacter;
        }
        const auto byte = static_cast<unsigned char>(text[position]);
        const bool valid = i == 0 ? IsValidSecondByte(lead, byte) : IsContinuation(byte);
        if (!valid) {
            // The offending byte is not consumed and starts the next read: E2 82 41 gives U+FFFD,
            // then "A".
            return ReplacementCharacter;
        }
        // For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (byte & 0x3F);
        ++position;
    }
    return value;
}

void Utf8::Append(std::string& out, char32_t codePoint) {
    if (codePoint > MaxCodePoint || (codePoint >= SurrogateFirst && codePoint <= SurrogateLast)) {
        codePoint = ReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        // U+1F600 takes this branch and becomes F0 9F 98 80.
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    // Only a first estimate: a stray byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        Append(out, Decode(text, position));
    }
    return out;
}

} // namespace engine
