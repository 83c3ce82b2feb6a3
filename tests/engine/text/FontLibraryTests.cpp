/*
 * Checks how FontLibrary finds fonts, how it picks a fallback face for a character the asked font
 * lacks, and how a Font reports glyph metrics. Each test builds its own library, so the glyph
 * counts start from an empty atlas.
 */
#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

TEST(FontLibrary, FindsFamiliesByNameAndRefusesUnknownOnes) {
    FontLibrary library;
    Font& game = library.GameFont();
    EXPECT_EQ(game.Family(), FontLibrary::GameFamily);
    EXPECT_TRUE(game.IsBold());
    // Lookup ignores letter case and hands back the font already loaded, so callers may compare
    // fonts by address; loading the same path and face index again below does the same.
    EXPECT_EQ(library.FindFamily("comfortaa", true), &game);
    EXPECT_EQ(library.FindFamily("No Such Family Anywhere"), nullptr);
    EXPECT_EQ(library.LoadFile("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(library.LoadFile(game.Path(), game.FaceIndex()), &game);
}

TEST(FontLibrary, FallbackFollowsTheScript) {
    FontLibrary library;
    Font& game = library.GameFont();
    EXPECT_EQ(&library.FontFor(U'Ж', game), &game);
    EXPECT_EQ(library.FontFor(U'ب', game).Family(), FontLibrary::ArabicFamily);
    EXPECT_EQ(library.FontFor(U'越', game).Family(), FontLibrary::CjkFamily);
    EXPECT_EQ(library.FontFor(U'\u0245', game).Family(), FontLibrary::GeneralFamily); // Latin the game face lacks
    EXPECT_EQ(&library.FontFor(0x10FFFD, game), &game); // private use: nobody has it, the box is shown
}

TEST(FontLibrary, CharacterInfoScalesWithSizeAndPointsIntoTheAtlas) {
    FontLibrary library;
    Font& game = library.GameFont();
    CharacterInfo small;
    CharacterInfo large;
    ASSERT_TRUE(game.GetCharacterInfo(U'H', 24.0f, small));
    ASSERT_TRUE(game.GetCharacterInfo(U'H', 48.0f, large));
    EXPECT_FLOAT_EQ(large.advance, 2.0f * small.advance);
    EXPECT_FLOAT_EQ(large.maxY, 2.0f * small.maxY);
    EXPECT_LT(small.minX, small.maxX);
    EXPECT_LT(small.uvTopLeft.x, small.uvTopRight.x);
    EXPECT_LT(small.uvTopLeft.y, small.uvBottomLeft.y);
    // Both sizes share one atlas entry, because only the metrics are scaled.
    EXPECT_EQ(library.Atlas().GlyphCount(), 1u);

    game.RequestCharacters("Hi 越");
    // H is already stored, so i, the space and 越 bring the count from 1 to 4.
    EXPECT_EQ(library.Atlas().GlyphCount(), 4u);
    CharacterInfo missing;
    EXPECT_FALSE(game.GetCharacterInfo(0x10FFFD, 24.0f, missing));
}

} // namespace
} // namespace engine
