#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/PixelRect.h"

namespace engine {

/// Places blocks one at a time on horizontal shelves inside a fixed page, each block with a clear gutter around it,
/// never moving one it has placed. Quick and good enough for icons of a few similar heights. Plain data.
class ShelfPacker {
public:
    /// A page of `width` x `height` pixels whose blocks keep `gutter` pixels free on every side. A size below 1 or
    /// a negative gutter throws `ArgumentOutOfRangeError`.
    ShelfPacker(int width, int height, int gutter);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Gutter() const { return _gutter; }

    /// Room for a `width` x `height` block, gutter excluded; none when the page has no such room left (or the size
    /// is below 1). The block goes on the lowest shelf that it fits best, else on a new shelf above the others.
    std::optional<PixelRect> Insert(int width, int height);

private:
    struct Shelf {
        int y;
        int height;
        int used; // pixels taken from the left
    };

    int _width;
    int _height;
    int _gutter;
    int _top = 0; // first row above every shelf
    std::vector<Shelf> _shelves;
};

} // namespace engine
