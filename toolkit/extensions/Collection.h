#pragma once

#include <iterator>

namespace zorn {

/// Tests on sequences that may be absent.
class Collection {
public:
    Collection() = delete;

    /// True when `sequence` is null or yields no element.
    template <class Sequence>
    static bool IsNullOrEmpty(const Sequence* sequence) {
        return sequence == nullptr || std::begin(*sequence) == std::end(*sequence);
    }
};

} // namespace zorn
