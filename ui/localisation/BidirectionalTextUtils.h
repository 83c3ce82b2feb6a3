#pragma once

#include <string>
#include <string_view>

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
};

} // namespace quillora::localization::unicode
