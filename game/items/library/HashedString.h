#pragma once

#include <string>
#include <string_view>

#include "engine/core/types/TypeBuilder.h"

namespace stowly {

/// A name with its hash kept after the first use, so that containers match items to slots by their mesh's name
/// without comparing strings each time.
class HashedString {
public:
    /// Stored as "value".
    static void Describe(engine::TypeBuilder<HashedString>& type);

    HashedString() = default;
    explicit HashedString(std::string value) : value(std::move(value)) {}

    /// The string hash of `value`, computed once and kept; 0 for an empty value (then computed again each time).
    int HashCode() const;
    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);

    /// The hash of a string that every name comparison of the game uses: the same on every run and platform.
    static int StringHash(std::string_view text);

    /// Both exist, both hashes are non-zero and they are equal: two empty names never match.
    static bool IsEqual(const HashedString* a, const HashedString* b);

    std::string value;

private:
    mutable int hashCode = 0;
};

} // namespace stowly
