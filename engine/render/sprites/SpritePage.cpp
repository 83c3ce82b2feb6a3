/*
 * Hands out page ids and changes a page's pixels.
 */
#include "engine/render/sprites/SpritePage.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t NextPageId() {
    static std::atomic<std::uint64_t> next{1};
    // Relaxed order is enough: the ids only have to differ.
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

SpritePage::SpritePage(Bitmap bitmap) : _bitmap(std::move(bitmap)), _id(NextPageId()) {}

void SpritePage::Write(const Bitmap& source, int x, int y, int extrude) {
    _bitmap.Blit(source, x, y);
    // Extrusion repeats the edge pixels that the blit has just placed, so it comes second.
    _bitmap.ExtrudeEdges({x, y, source.Width(), source.Height()}, extrude);
    ++_version;
}

} // namespace engine
