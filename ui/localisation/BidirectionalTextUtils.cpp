#include "ui/localisation/BidirectionalTextUtils.h"

#include <cstring>

#include "engine/text/Utf8.h"
#include "ui/localisation/UnicodeTable.h"

namespace quillora::localization::unicode {
namespace {

/// The bytes [start, end) of one character and its direction.
struct Character {
    std::size_t start = 0;
    std::size_t end = 0;
    bool rtl = false;
};

/// The run that begins at `first`: characters [first, last) of one direction.
std::size_t RunEnd(std::string_view text, std::size_t first, bool rtl, const UnicodeTable& table, Character& next) {
    std::size_t position = first;
    while (position < text.size()) {
        const std::size_t start = position;
        const char32_t code = engine::Utf8::Decode(text, position);
        const bool isRtl = table.IsRtlChar(static_cast<std::int32_t>(code));
        if (isRtl != rtl) {
            next = {start, position, isRtl};
            return start;
        }
    }
    next = {text.size(), text.size(), rtl};
    return text.size();
}

/// Writes the right-to-left run [start, end) to `out` at `at`, its characters in reverse order.
void WriteReversed(std::string_view text, std::size_t start, std::size_t end, char* out, std::size_t at) {
    std::size_t write = at + (end - start);
    std::size_t position = start;
    while (position < end) {
        const std::size_t charStart = position;
        engine::Utf8::Decode(text, position);
        const std::size_t length = position - charStart;
        write -= length;
        std::memcpy(out + write, text.data() + charStart, length);
    }
}

} // namespace

std::string BidirectionalTextUtils::ConvertToLtr(std::string_view text) {
    return text.empty() ? std::string() : ConvertToLtr(text, UnicodeTable::Shared());
}

std::string BidirectionalTextUtils::ConvertToLtr(std::string_view text, const UnicodeTable& table) {
    const std::size_t n = text.size();
    if (n == 0) {
        return {};
    }
    const std::shared_ptr<std::vector<char>> buffer = RentBuffer(n);
    char* out = buffer->data();
    std::size_t position = 0;
    const bool firstRtl = table.IsRtlChar(static_cast<std::int32_t>(engine::Utf8::Decode(text, position)));
    Character next;
    std::size_t runStart = 0;
    bool rtl = firstRtl;
    while (runStart < n) {
        const std::size_t runEnd = RunEnd(text, runStart, rtl, table, next);
        // The run's bytes [runStart, runEnd) land mirrored across the line.
        const std::size_t at = n - runEnd;
        if (rtl) {
            WriteReversed(text, runStart, runEnd, out, at);
        } else {
            std::memcpy(out + at, text.data() + runStart, runEnd - runStart);
        }
        runStart = runEnd;
        rtl = next.rtl;
    }
    std::string result(out, n);
    ReturnBuffer(buffer);
    return result;
}

std::shared_ptr<std::vector<char>> BidirectionalTextUtils::RentBuffer(std::size_t capacity) {
    if (capacity > BufferCapacity) {
        return std::make_shared<std::vector<char>>(capacity);
    }
    static const std::shared_ptr<std::vector<char>> shared = std::make_shared<std::vector<char>>(BufferCapacity);
    return shared;
}

void BidirectionalTextUtils::ReturnBuffer(const std::shared_ptr<std::vector<char>>&) {}

} // namespace quillora::localization::unicode
