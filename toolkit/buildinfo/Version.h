#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillora {

/// A version number of up to four parts, major.minor.build.revision; parts that a text leaves out are -1.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    /// Reads "1.2", "1.2.3" or "1.2.3.4" (whole numbers from 0); none for anything else.
    static std::optional<Version> Parse(std::string_view text);
    /// The parts that are set, joined by ".".
    std::string ToString() const;

    bool operator==(const Version&) const = default;
};

} // namespace quillora
