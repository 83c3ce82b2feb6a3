#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"

namespace engine {

class Font;

/// Where one glyph's distance field lies in the atlas. `left` and `top` place the field's top-left corner relative
/// to the pen on the baseline, in texels (y up); a glyph with no outline has zero size and no page space.
struct AtlasGlyph {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};

/// A rectangle of texels on one page; empty when `width` or `height` is 0.
struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
};

/// The shared glyph atlas: distance-field glyphs, rendered once at `BasePixelSize` and drawn at any size, packed into
/// square single-channel (R8) pages. Each page counts its changes (`PageVersion`) and gathers them into a dirty
/// rectangle, so that the renderer uploads only what changed. When the last allowed page is full, every page is
/// cleared, `Generation` moves on and `AtlasRebuilt` is raised: every coordinate handed out before is then stale.
/// Main thread only.
class GlyphAtlas {
public:
    static constexpr int DefaultPageSize = 2048;
    static constexpr int DefaultMaxPages = 4;
    /// Pixels per em at which glyphs are rendered; a quad at size S scales texels by S / BasePixelSize.
    static constexpr int BasePixelSize = 48;
    /// Texels of distance that the field covers on each side of an outline (the margin around each glyph).
    static constexpr int Spread = 6;

    explicit GlyphAtlas(int pageSize = DefaultPageSize, int maxPages = DefaultMaxPages);
    const Lifetime& GetLifetime() const { return _lifetime; }

    /// The place of `glyph` of `font` (synthetic bold when `bold`), rendering and packing it when missing. May
    /// rebuild the atlas to make room.
    AtlasGlyph Get(const Font& font, std::uint32_t glyph, bool bold);
    /// Whether the glyph is already in the atlas (nothing is rendered).
    bool Contains(const Font& font, std::uint32_t glyph, bool bold) const;

    int PageSize() const { return _pageSize; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// The page's texels, `PageSize()` squared, rows from the top. `page` must be below `PageCount()`.
    std::span<const std::uint8_t> PagePixels(int page) const { return _pages.at(page).pixels; }
    /// Grows with every change to the page's texels; never repeats, even across rebuilds.
    std::uint64_t PageVersion(int page) const { return _pages.at(page).version; }
    /// What changed on the page since the last `ClearDirty`.
    AtlasRect DirtyRect(int page) const { return _pages.at(page).dirty; }
    /// Called by the renderer once it uploaded the page.
    void ClearDirty(int page) { _pages.at(page).dirty = {}; }

    /// Moves on with every rebuild; a layout made under another generation must be made again.
    std::uint64_t Generation() const { return _generation; }
    /// Drops every glyph and page, then raises `AtlasRebuilt`.
    void Reset();
    std::size_t GlyphCount() const { return _glyphs.size(); }

    /// Raised after every rebuild, when all glyph coordinates moved.
    Event<> AtlasRebuilt;

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };
    struct Page {
        std::vector<std::uint8_t> pixels;
        std::vector<Shelf> shelves;
        std::uint64_t version = 0;
        AtlasRect dirty;
    };
    struct KeyHash {
        std::size_t operator()(std::uint64_t key) const { return std::hash<std::uint64_t>()(key); }
    };

    static std::uint64_t Key(const Font& font, std::uint32_t glyph, bool bold);
    bool TryPlace(int width, int height, AtlasGlyph& place);
    bool TryPlaceOnPage(int pageIndex, int width, int height, AtlasGlyph& place);
    void Blit(const AtlasGlyph& place, std::span<const std::uint8_t> pixels);

    Lifetime _lifetime;
    int _pageSize;
    int _maxPages;
    std::vector<Page> _pages;
    std::unordered_map<std::uint64_t, AtlasGlyph, KeyHash> _glyphs;
    std::uint64_t _generation = 0;
    std::uint64_t _changes = 0; // page versions come from here, so that they never repeat across rebuilds
};

} // namespace engine
