/*
 * Packs blocks from left to right on shelves stacked upwards from row 0. `Insert` reserves a slot
 * that includes the gutter but returns the block without it. A shelf keeps the height of the slot
 * that opened it, and no space is ever given back.
 */
#include "engine/render/sprites/ShelfPacker.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {

ShelfPacker::ShelfPacker(int width, int height, int gutter) : _width(width), _height(height), _gutter(gutter) {
    if (width < 1 || height < 1 || gutter < 0) {
        throw ArgumentOutOfRangeError(
            fmt::format("A shelf page of {} x {} with a gutter of {} is out of range.", width, height, gutter));
    }
}

std::optional<PixelRect> ShelfPacker::Insert(int width, int height) {
    if (width < 1 || height < 1) {
        return std::nullopt;
    }
    const int slotWidth = width + 2 * _gutter;
    const int slotHeight = height + 2 * _gutter;
    // Best fit: the shelf that leaves the least height unused; the first such wins a tie.
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= slotHeight && shelf.used + slotWidth <= _width;
        if (fits && (best == nullptr || shelf.height < best->height)) {
            best = &shelf;
        }
    }
    if (best == nullptr) {
        // A new shelf needs both the height left above `_top` and a page wide enough for the slot.
        // With gutter 2, a first 20 x 10 block opens a shelf 14 high and lands at (2, 2); an equal
        // one follows at (26, 2).
        if (_top + slotHeight > _height || slotWidth > _width) {
            return std::nullopt;
        }
        _shelves.push_back({_top, slotHeight, 0});
        _top += slotHeight;
        best = &_shelves.back();
    }
    const PixelRect placed{best->used + _gutter, best->y + _gutter, width, height};
    best->used += slotWidth;
    return placed;
}

} // namespace engine
