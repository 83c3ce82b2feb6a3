/*
 * Exercises GlyphAtlas on its own and through FontLibrary: packing, dirty tracking, page versions
 * and the rebuild of a full atlas. Tests that need a known page size build a private atlas, while
 * the others use the library's. An entry is identified by font, glyph index and the bold flag
 * together.
 */
#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// Subscriber for AtlasRebuilt: Subscribe takes the object that carries the Lifetime together with
// the callback.
struct RebuildCounter {
    Lifetime lifetime;
    int rebuilds = 0;
    const Lifetime& GetLifetime() const { return lifetime; }
};

TEST(GlyphAtlas, NewGlyphMarksItsPageDirtyAndAdvancesTheVersion) {
    FontLibrary library;
    Font& font = library.GameFont();
    GlyphAtlas atlas(256, 1);
    const AtlasGlyph a = atlas.Get(font, font.GlyphIndex(U'A'), false);
    ASSERT_EQ(atlas.PageCount(), 1);
    // Clearing after A leaves B as the sole change, so the dirty rectangle must equal B's own
    // cell.
    atlas.ClearDirty(0);
    const std::uint64_t version = atlas.PageVersion(0);

    const AtlasGlyph b = atlas.Get(font, font.GlyphIndex(U'B'), false);
    EXPECT_GT(atlas.PageVersion(0), version);
    const AtlasRect dirty = atlas.DirtyRect(0);
    EXPECT_EQ(dirty.x, b.x);
    EXPECT_EQ(dirty.y, b.y);
    EXPECT_EQ(dirty.width, b.width);
    EXPECT_GE(b.x, a.x + a.width); // packed beside, not over, the first glyph
    // The glyph's field is 128 on the outline and larger inside: its centre column holds ink.
    const auto pixels = atlas.PagePixels(0);
    int inside = 0;
    for (int row = b.y; row < b.y + b.height; ++row) {
        // The page is 256 pixels wide, so a row starts at row * 256; this walks B's middle column
        // from top to bottom.
        inside += pixels[static_cast<std::size_t>(row) * 256 + b.x + b.width / 2] > 128 ? 1 : 0;
    }
    EXPECT_GT(inside, 0);

    const std::uint64_t unchanged = atlas.PageVersion(0);
    // Asking for a stored glyph must not advance the version.
    atlas.Get(font, font.GlyphIndex(U'B'), false);
    EXPECT_EQ(atlas.PageVersion(0), unchanged);
}

TEST(GlyphAtlas, SpaceTakesNoRoom) {
    FontLibrary library;
    Font& font = library.GameFont();
    const AtlasGlyph space = library.Atlas().Get(font, font.GlyphIndex(U' '), false);
    EXPECT_EQ(space.width, 0);
    EXPECT_EQ(library.Atlas().PageCount(), 0);
}

TEST(GlyphAtlas, FullAtlasIsRebuiltAndSaysSo) {
    FontLibrary library;
    Font& font = library.GameFont();
    // One page of 128 pixels can't hold 26 letters, so the loop forces a rebuild. That drops the
    // early A, while Z, requested last, must be present.
    GlyphAtlas atlas(128, 1);
    RebuildCounter counter;
    atlas.AtlasRebuilt.Subscribe(counter, [&counter] { ++counter.rebuilds; });
    const std::uint64_t generation = atlas.Generation();
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        atlas.Get(font, font.GlyphIndex(c), false);
    }
    EXPECT_GT(counter.rebuilds, 0);
    EXPECT_GT(atlas.Generation(), generation);
    EXPECT_TRUE(atlas.Contains(font, font.GlyphIndex(U'Z'), false));
    EXPECT_FALSE(atlas.Contains(font, font.GlyphIndex(U'A'), false));
    EXPECT_EQ(atlas.PageCount(), 1);
}

TEST(GlyphAtlas, BoldIsAGlyphOfItsOwn) {
    FontLibrary library;
    Font& font = library.GameFont();
    const std::uint32_t glyph = font.GlyphIndex(U'l');
    const AtlasGlyph regular = library.Atlas().Get(font, glyph, false);
    const AtlasGlyph bold = library.Atlas().Get(font, glyph, true);
    EXPECT_GT(bold.width, regular.width);
    EXPECT_EQ(library.Atlas().GlyphCount(), 2u);
}

} // namespace
} // namespace engine
