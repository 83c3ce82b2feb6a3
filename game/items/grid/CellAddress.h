#pragma once

#include <compare>
#include <cstdint>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// One cell of a placement grid: column `wi` along the grid's W direction, row `hi` along its H direction.
struct CellAddress {
    /// Stored as "wi" and "hi".
    static void Describe(engine::TypeBuilder<CellAddress>& type);

    constexpr CellAddress() = default;
    constexpr CellAddress(std::int32_t wIndex, std::int32_t hIndex) : wi(wIndex), hi(hIndex) {}

    constexpr auto operator<=>(const CellAddress&) const = default;

    /// Offsets between cells, as the searches step through the grid.
    constexpr CellAddress operator+(const CellAddress& o) const { return {wi + o.wi, hi + o.hi}; }
    constexpr CellAddress operator-(const CellAddress& o) const { return {wi - o.wi, hi - o.hi}; }
    constexpr CellAddress operator*(std::int32_t s) const { return {wi * s, hi * s}; }

    std::int32_t wi = 0;
    std::int32_t hi = 0;
};

} // namespace stowly
