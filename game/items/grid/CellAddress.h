#pragma once

#include <cstdint>

namespace stowly {

/// One cell of a snapping grid: `wi` counts columns along the grid's W direction, `hi` rows along H. Addresses
/// outside the grid are valid values; the grid rejects them where it must.
struct CellAddress {
    std::int32_t wi = 0;
    std::int32_t hi = 0;

    constexpr CellAddress() = default;
    constexpr CellAddress(std::int32_t w_index, std::int32_t h_index) : wi(w_index), hi(h_index) {}

    constexpr bool operator==(const CellAddress&) const = default;
    constexpr CellAddress operator+(const CellAddress& o) const { return {wi + o.wi, hi + o.hi}; }
    constexpr CellAddress operator-(const CellAddress& o) const { return {wi - o.wi, hi - o.hi}; }
    constexpr CellAddress operator*(std::int32_t s) const { return {wi * s, hi * s}; }
};

} // namespace stowly
