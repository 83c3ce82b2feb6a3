/*
 * Checks what TextShaper makes of a string: which font each glyph comes from, its advance, and the
 * cluster that ties it to its place in the text. All tests start from the game font and let the
 * shaper fall back to other faces per run.
 */
#include <gtest/gtest.h>

#include "TextTestFonts.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextShaper.h"

namespace engine {
namespace {

constexpr float Size = 100.0f;

class TextShaperTest : public ::testing::Test {
protected:
    // Shapes the whole string as one range into a fresh vector, so glyphs from an earlier call
    // can't mix in.
    std::vector<ShapedGlyph> Shape(std::string_view text, const Font& font) {
        std::vector<ShapedGlyph> glyphs;
        shaper.Shape(text, 0, text.size(), font, Size, glyphs);
        return glyphs;
    }

    // Declared ahead of `game`, whose initialiser reads it.
    FontLibrary library;
    TextShaper shaper;
    Font& game = library.GameFont();
};

TEST_F(TextShaperTest, LatinPairIsKerned) {
    const auto glyphs = Shape("AV", game);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].font, &game);
    EXPECT_EQ(glyphs[1].cluster, 1u);
    // Kerning pulls the V under the A's slope: the pair is narrower than the two letters' own advances.
    EXPECT_LT(glyphs[0].advance, game.Advance(glyphs[0].glyph, Size) - 0.5f);
}

TEST_F(TextShaperTest, CyrillicComesFromTheGameFont) {
    const auto glyphs = Shape("Привет", game);
    ASSERT_EQ(glyphs.size(), 6u);
    for (const ShapedGlyph& glyph : glyphs) {
        EXPECT_EQ(glyph.font, &game);
        EXPECT_NE(glyph.glyph, 0u);
    }
}

TEST_F(TextShaperTest, JapaneseFallsBackToTheCjkFontAndSplitsRuns) {
    const auto glyphs = Shape("Go 引っ越し!", game);
    ASSERT_EQ(glyphs.size(), 8u);
    EXPECT_EQ(glyphs[0].font, &game);
    // "Go " takes glyphs 0 to 2 and the exclamation mark is glyph 7, leaving 3 to 6 for the
    // Japanese characters.
    for (std::size_t i = 3; i < 7; ++i) {
        EXPECT_EQ(glyphs[i].font->Family(), FontLibrary::CjkFamily) << i;
        EXPECT_NE(glyphs[i].glyph, 0u) << i;
    }
    EXPECT_GT(glyphs[4].cluster, glyphs[3].cluster);
}

TEST_F(TextShaperTest, MirroredArabicJoinsAndStaysInDisplayOrder) {
    const std::u32string word = U"بيت";
    const auto joined = Shape(testing::Mirrored(word), game);
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(joined[0].font->Family(), FontLibrary::ArabicFamily);
    for (std::size_t i = 0; i < word.size(); ++i) {
        // The display string holds the letters last to first; each glyph must be the joining form of its letter.
        std::string letter;
        // Display position i holds letter size - 1 - i: for three letters, position 0 is the
        // word's last letter, ت. Shaped alone, it gives the unjoined form to compare with.
        Utf8::Append(letter, word[word.size() - 1 - i]);
        const auto isolated = Shape(letter, game);
        ASSERT_EQ(isolated.size(), 1u);
        EXPECT_NE(joined[i].glyph, isolated[0].glyph) << "letter " << i << " was not joined";
        if (i > 0) {
            // Rising clusters show that the glyphs follow the display string rather than being
            // reversed again.
            EXPECT_GT(joined[i].cluster, joined[i - 1].cluster);
        }
    }
}

} // namespace
} // namespace engine
