/*
 * Sends each picture either to a page of its own or to the first shared page whose packer finds
 * room, opening another when none does. Each shared page is paired with the packer that tracks its
 * free space, so a write to it must use an area from that packer.
 */
#include "engine/render/sprites/SpriteAtlas.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr int MinPageSize = 16;

} // namespace

SpriteAtlas::SpriteAtlas(int pageSize) : _pageSize(pageSize) {
    if (pageSize < MinPageSize || pageSize > Bitmap::MaxSide) {
        throw ArgumentOutOfRangeError(fmt::format("An atlas page of {} pixels is out of range.", pageSize));
    }
}

bool SpriteAtlas::IsTooLargeToShare(const Bitmap& picture) const {
    const int limit = _pageSize / 2;
    // Exactly half still shares: with pages of 1024, a side of 512 does and 513 does not.
    return picture.Width() > limit || picture.Height() > limit;
}

SpriteAtlas::Placement SpriteAtlas::Add(const Bitmap& picture) {
    if (picture.IsEmpty()) {
        throw ArgumentOutOfRangeError("An empty picture can't be added to the atlas.");
    }
    if (IsTooLargeToShare(picture)) {
        auto own = std::make_shared<SpritePage>(picture);
        _pages.push_back(own);
        return {std::move(own), {0, 0, picture.Width(), picture.Height()}};
    }
    for (SharedPage& shared : _shared) {
        if (const auto area = shared.packer.Insert(picture.Width(), picture.Height())) {
            shared.page->Write(picture, area->x, area->y, Extrude);
            return {shared.page, *area};
        }
    }
    SharedPage& fresh = _shared.emplace_back(SharedPage{std::make_shared<SpritePage>(Bitmap(_pageSize, _pageSize)),
                                                        ShelfPacker(_pageSize, _pageSize, Gutter)});
    _pages.push_back(fresh.page);
    // This can't come back empty: a sharing picture takes at most half a page plus 4 gutter pixels
    // a side, at most 12 of 16 on the smallest page.
    const PixelRect area = *fresh.packer.Insert(picture.Width(), picture.Height());
    fresh.page->Write(picture, area.x, area.y, Extrude);
    return {fresh.page, area};
}

} // namespace engine
