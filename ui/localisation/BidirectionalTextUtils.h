#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillora::localization::unicode {

class UnicodeTable;

/// Turns right-to-left text into the order in which a renderer that lays characters out left to right shows it
/// correctly: the line is cut into runs of right-to-left characters and runs of the rest (spaces, digits and
/// punctuation join the latter), the runs change places as in a mirror, and the characters of each right-to-left run
/// are reversed. Each character keeps its bytes, so the result is exactly as long as the text. Digits and Latin
/// words stay readable. Main thread only.
class BidirectionalTextUtils {
public:
    BidirectionalTextUtils() = delete;

    /// The text in display order, by the shared table (loaded on first use; `engine::FormatError` when it is
    /// missing or of another version). Empty gives empty.
    static std::string ConvertToLtr(std::string_view text);
    /// The same by `table`.
    static std::string ConvertToLtr(std::string_view text, const UnicodeTable& table);

    /// Bytes of the shared work buffer, which a conversion uses for texts up to that long.
    static constexpr std::size_t BufferCapacity = 4096;
    /// A work buffer of at least `capacity` bytes: the shared one (made on first use) when `capacity` is at most
    /// `BufferCapacity`, so that converting a short text allocates nothing but its result; else a new one. The
    /// shared one serves one conversion at a time.
    static std::shared_ptr<std::vector<char>> RentBuffer(std::size_t capacity);
    /// Ends the use of a rented buffer; the shared one stays for the next conversion.
    static void ReturnBuffer(const std::shared_ptr<std::vector<char>>& buffer);
};

} // namespace quillora::localization::unicode
