#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/PixelRect.h"
#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/ShelfPacker.h"
#include "engine/render/sprites/SpritePage.h"

namespace engine {

/// Gathers many small pictures into few shared pages, so that an interface draws in few batches. Pages are square
/// and filled as pictures arrive; a new page opens when none has room. A picture too large to share (over half a
/// page on a side) gets a page of its own, its exact size. Main thread only.
class SpriteAtlas {
public:
    static constexpr int DefaultPageSize = 1024;
    /// Free pixels kept around every picture in a shared page.
    static constexpr int Gutter = 2;
    /// Of those, how many repeat the picture's edge so that filtering at its border stays clean.
    static constexpr int Extrude = 1;

    /// Where an added picture went.
    struct Placement {
        std::shared_ptr<SpritePage> page;
        PixelRect area;
    };

    /// Shared pages of `pageSize` pixels a side; below 16 or above `Bitmap::MaxSide` throws
    /// `ArgumentOutOfRangeError`.
    explicit SpriteAtlas(int pageSize = DefaultPageSize);

    int PageSize() const { return _pageSize; }

    /// Copies `picture` into a page and says where; the page's version moves on. An empty picture throws
    /// `ArgumentOutOfRangeError`.
    Placement Add(const Bitmap& picture);

    /// Every page so far, shared and own, in the order they were opened.
    const std::vector<std::shared_ptr<SpritePage>>& Pages() const { return _pages; }

private:
    struct SharedPage {
        std::shared_ptr<SpritePage> page;
        ShelfPacker packer;
    };

    bool IsTooLargeToShare(const Bitmap& picture) const;

    int _pageSize;
    std::vector<SharedPage> _shared;
    std::vector<std::shared_ptr<SpritePage>> _pages;
};

} // namespace engine
