#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "game/items/grid/CellAddress.h"

namespace stowly {

/// An inclusive rectangle of grid cells from the bottom-left cell `bl` to the top-right cell `tr`.
struct CellsArea {
    /// Stored as "bl" and "tr".
    static void Describe(engine::TypeBuilder<CellsArea>& type);

    constexpr CellsArea() = default;
    constexpr CellsArea(CellAddress bottomLeft, CellAddress topRight) : bl(bottomLeft), tr(topRight) {}

    /// Whether the two rectangles share at least one cell.
    constexpr bool Overlaps(const CellsArea& area) const {
        return area.tr.wi >= bl.wi && tr.wi >= area.bl.wi && area.tr.hi >= bl.hi && tr.hi >= area.bl.hi;
    }
    /// Whether all four numbers agree.
    static constexpr bool IsEqual(const CellsArea& a, const CellsArea& b) { return a == b; }
    /// The same rectangle moved by `offset` cells.
    constexpr CellsArea Shifted(CellAddress offset) const { return {bl + offset, tr + offset}; }
    /// The corners as "1x2 - 3x4" (bottom-left column and row, then top-right), for logs and the console.
    std::string Debug_Str() const;

    constexpr auto operator<=>(const CellsArea&) const = default;

    CellAddress bl;
    CellAddress tr;
};

} // namespace stowly

/// Hashes the bottom-left corner alone; equality still compares all four numbers.
template <>
struct std::hash<stowly::CellsArea> {
    std::size_t operator()(const stowly::CellsArea& area) const noexcept {
        const auto w = static_cast<std::uint32_t>(area.bl.wi);
        const auto h = static_cast<std::uint32_t>(area.bl.hi);
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(w) << 32U) | h);
    }
};
