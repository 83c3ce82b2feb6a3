#pragma once

#include <string>

#include "game/items/grid/CellAddress.h"

namespace stowly {

/// An inclusive rectangle of cells from the bottom-left `bl` to the top-right `tr`. An area whose `bl` lies beyond
/// its `tr` is empty; the grid produces such areas for boxes beside it and rejects them.
struct CellsArea {
    CellAddress bl;
    CellAddress tr;

    constexpr CellsArea() = default;
    constexpr CellsArea(CellAddress bottomLeft, CellAddress topRight) : bl(bottomLeft), tr(topRight) {}

    /// Set membership compares all four numbers.
    constexpr bool operator==(const CellsArea&) const = default;

    /// True when the two rectangles share at least one cell.
    constexpr bool Overlaps(const CellsArea& area) const {
        return area.tr.wi >= bl.wi && tr.wi >= area.bl.wi && area.tr.hi >= bl.hi && tr.hi >= area.bl.hi;
    }
    static constexpr bool IsEqual(const CellsArea& a, const CellsArea& b) { return a == b; }
    /// The same rectangle moved by `offset` cells.
    constexpr CellsArea Shifted(CellAddress offset) const { return {bl + offset, tr + offset}; }

    /// "bl.wi x bl.hi - tr.wi x tr.hi", for the debug lines.
    std::string Debug_Str() const;
};

} // namespace stowly
