/*
 * Renders glyph distance fields on demand and packs them into square pages, shelf by shelf. Get
 * looks a glyph up by a packed key; on a miss the font renders it, TryPlace finds room on an
 * existing page or opens a new one, and Blit copies the texels and widens the page's dirty
 * rectangle. When the last allowed page has no room, Reset drops everything, so a place handed out
 * earlier holds only while the generation stays the same.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/text/Font.h"

namespace engine {

namespace {

// A glyph shares a shelf only with glyphs not much shorter than the shelf, so that little height is wasted.
constexpr float ShelfFitSlack = 1.25f;
// Texels left empty between glyphs so that filtering never reads a neighbour.
constexpr int Gutter = 1;

} // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages) : _pageSize(pageSize), _maxPages(maxPages) {
    if (pageSize <= 0 || maxPages <= 0) {
        throw ArgumentOutOfRangeError("The atlas needs a positive page size and page count.");
    }
}

// Bit 0 holds the bold flag, the 32 bits above it the glyph index, and the rest the font id, so
// the parts stay apart while the id is below 2^31. Font 2, glyph 5, bold gives 2 * 2^33 + 11.
std::uint64_t GlyphAtlas::Key(const Font& font, std::uint32_t glyph, bool bold) {
    return (static_cast<std::uint64_t>(font.Id()) << 33) | (static_cast<std::uint64_t>(glyph) << 1) | (bold ? 1u : 0u);
}

bool GlyphAtlas::Contains(const Font& font, std::uint32_t glyph, bool bold) const {
    return _glyphs.contains(Key(font, glyph, bold));
}

AtlasGlyph GlyphAtlas::Get(const Font& font, std::uint32_t glyph, bool bold) {
    const std::uint64_t key = Key(font, glyph, bold);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    SdfBitmap bitmap;
    AtlasGlyph place;
    // A false result leaves the default place of zero size, which is still stored below, so the
    // font is not asked for this glyph again until a reset.
    if (font.RenderSdf(glyph, bold, BasePixelSize, Spread, bitmap)) {
        if (bitmap.width + Gutter > _pageSize || bitmap.height + Gutter > _pageSize) {
            bitmap = {}; // a glyph larger than a page is shown as nothing rather than overrunning it
        } else if (!TryPlace(bitmap.width, bitmap.height, place)) {
            // With the pages gone, the retry opens a fresh one, and the size check above has made
            // sure that the glyph fits there.
            Reset();
            TryPlace(bitmap.width, bitmap.height, place);
        }
        if (!bitmap.pixels.empty()) {
            Blit(place, bitmap.pixels);
        }
        place.left = bitmap.left;
        place.top = bitmap.top;
    }
    // Stored only now because Reset, if it ran above, cleared the map.
    _glyphs.emplace(key, place);
    return place;
}

bool GlyphAtlas::TryPlace(int width, int height, AtlasGlyph& place) {
    for (int page = 0; page < PageCount(); ++page) {
        if (TryPlaceOnPage(page, width, height, place)) {
            return true;
        }
    }
    if (PageCount() >= _maxPages) {
        return false;
    }
    Page page;
    page.pixels.assign(static_cast<std::size_t>(_pageSize) * static_cast<std::size_t>(_pageSize), 0);
    // A new page starts wholly dirty so that its first upload covers the zeroed texels as well as
    // the glyphs.
    page.dirty = AtlasRect{0, 0, _pageSize, _pageSize};
    page.version = ++_changes;
    _pages.push_back(std::move(page));
    return TryPlaceOnPage(PageCount() - 1, width, height, place);
}

bool GlyphAtlas::TryPlaceOnPage(int pageIndex, int width, int height, AtlasGlyph& place) {
    Page& page = _pages[static_cast<std::size_t>(pageIndex)];
    const int paddedWidth = width + Gutter;
    const int paddedHeight = height + Gutter;
    Shelf* chosen = nullptr;
    for (Shelf& shelf : page.shelves) {
        // Both heights include the gutter: a glyph 20 texels high needs 21 and accepts shelves
        // from 21 to 26 (21 * 1.25 = 26.25).
        const bool fitsHeight = shelf.height >= paddedHeight && shelf.height <= paddedHeight * ShelfFitSlack;
        if (fitsHeight && shelf.usedWidth + paddedWidth <= _pageSize) {
            chosen = &shelf;
            break;
        }
    }
    if (chosen == nullptr) {
        // Shelves stack from the top and keep the height of their first glyph, so the next one
        // starts at the last one's lower edge.
        const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (top + paddedHeight > _pageSize) {
            return false;
        }
        page.shelves.push_back(Shelf{top, paddedHeight, 0});
        chosen = &page.shelves.back();
    }
    place.page = pageIndex;
    place.x = chosen->usedWidth;
    place.y = chosen->y;
    place.width = width;
    place.height = height;
    chosen->usedWidth += paddedWidth;
    return true;
}

void GlyphAtlas::Blit(const AtlasGlyph& place, std::span<const std::uint8_t> pixels) {
    Page& page = _pages[static_cast<std::size_t>(place.page)];
    for (int row = 0; row < place.height; ++row) {
        const auto source = pixels.subspan(static_cast<std::size_t>(row * place.width), place.width);
        const auto offset = static_cast<std::size_t>(place.y + row) * _pageSize + place.x;
        std::copy(source.begin(), source.end(), page.pixels.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    AtlasRect& dirty = page.dirty;
    if (dirty.Empty()) {
        dirty = AtlasRect{place.x, place.y, place.width, place.height};
    } else {
        // The far edges are taken before the origin moves, as they depend on the old one. Dirty
        // columns 10 to 15 joined with a glyph at 20 to 24 give x 10 and width 14.
        const int right = std::max(dirty.x + dirty.width, place.x + place.width);
        const int bottom = std::max(dirty.y + dirty.height, place.y + place.height);
        dirty.x = std::min(dirty.x, place.x);
        dirty.y = std::min(dirty.y, place.y);
        dirty.width = right - dirty.x;
        dirty.height = bottom - dirty.y;
    }
    page.version = ++_changes;
}

// The change counter is left alone here: a new page under an old index must still get a higher
// version than its predecessor.
void GlyphAtlas::Reset() {
    _glyphs.clear();
    _pages.clear();
    ++_generation;
    AtlasRebuilt.Raise();
}

} // namespace engine
