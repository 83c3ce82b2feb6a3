/*
 * Drives TextGenerator through the whole layout path: tag parsing, wrapping, anchoring, best fit,
 * truncation and caching. The fixture supplies a generator with plain settings that each test
 * adjusts before calling Populate. Expected widths are measured rather than written down, so they
 * follow the game font's metrics. Populate returns a reference to a layout the generator owns and
 * reuses, so values needed across a second call have to be copied first.
 */
#include <gtest/gtest.h>

#include "TextTestFonts.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextGenerator.h"

namespace engine {
namespace {

constexpr float Size = 40.0f;
constexpr float Tolerance = 0.01f;

class TextGeneratorTest : public ::testing::Test {
protected:
    // The 1000 by 1000 rectangle is roomy enough that short texts neither wrap nor overflow until
    // a test narrows it.
    TextGeneratorTest() {
        settings.font = &library.GameFont();
        settings.fontSize = Size;
        settings.rect = TextRect{0.0f, 0.0f, 1000.0f, 1000.0f};
    }

    // Recovers each line's text from its half-open range [begin, end) in plainText, where the tags
    // are already gone.
    std::vector<std::string> LineTexts(const TextLayout& layout) const {
        std::vector<std::string> texts;
        for (const TextLine& line : layout.lines) {
            texts.push_back(layout.plainText.substr(line.begin, line.end - line.begin));
        }
        return texts;
    }

    // Measures with the fixture's current settings, so it must be called before a test changes
    // spacing or size if the plain width is wanted. A separate generator leaves layouts returned
    // by `generator` untouched.
    float WidthOf(std::string_view text) {
        TextGenerator measure(library);
        return measure.PreferredWidth(text, settings);
    }

    // Must stay declared before `generator`, which is constructed from it.
    FontLibrary library;
    TextGenerator generator{library};
    TextSettings settings;
};

TEST_F(TextGeneratorTest, WrapsAtTheLastWordThatFits) {
    // One pixel of slack absorbs rounding yet is far too little for another word.
    settings.rect.width = WidthOf("one two") + 1.0f;
    const TextLayout& layout = generator.Populate("one two three", settings);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"one two", "three"}));
    EXPECT_NEAR(layout.lines[0].width, WidthOf("one two"), Tolerance);
    // Layout y grows upward, so a later line has a smaller baseline.
    EXPECT_NEAR(layout.lines[1].baseline, layout.lines[0].baseline - settings.font->LineHeight(Size), Tolerance);
}

TEST_F(TextGeneratorTest, LineFeedsAlwaysBreakAndKeepEmptyLines) {
    settings.wrap = false;
    const TextLayout& layout = generator.Populate("a\n\nb", settings);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"a", "", "b"}));
    // The empty middle line takes a full line height, so the block is three lines tall.
    EXPECT_NEAR(layout.size.y, 2 * settings.font->LineHeight(Size) + settings.font->LineHeight(Size), Tolerance);
}

TEST_F(TextGeneratorTest, WordWiderThanTheRectangleIsCutBetweenCharacters) {
    settings.rect.width = WidthOf("abcd") + 1.0f;
    const TextLayout& layout = generator.Populate("abcdefghij", settings);
    // About four of the ten letters fit on a line, so at least three lines are needed.
    ASSERT_GE(layout.lines.size(), 3u);
    EXPECT_EQ(LineTexts(layout)[0], "abcd");
    for (const TextLine& line : layout.lines) {
        EXPECT_LE(line.width, settings.rect.width);
    }
}

TEST_F(TextGeneratorTest, JapaneseWrapsBetweenIdeographs) {
    // Room for five of the eight characters: with no spaces in the text, the break must fall
    // between two of them.
    settings.rect.width = WidthOf("部屋を片付") + 1.0f;
    const TextLayout& layout = generator.Populate("部屋を片付けよう", settings);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"部屋を片付", "けよう"}));
}

TEST_F(TextGeneratorTest, RightToLeftTextWrapsFromItsEnd) {
    // Logically "first second third": mirrored, the first word is at the string's end and must be on top.
    const std::string first = testing::Mirrored(U"أول");
    const std::string second = testing::Mirrored(U"ثاني");
    const std::string third = testing::Mirrored(U"ثالث");
    const std::string text = third + " " + second + " " + first;
    // The width holds the two words at the string's end, so these form the top line and the word
    // stored first drops to the second.
    settings.rect.width = WidthOf(second + " " + first) + 1.0f;
    settings.anchor = TextAnchor::UpperRight;
    const TextLayout& layout = generator.Populate(text, settings);
    EXPECT_TRUE(layout.rightToLeft);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{second + " " + first, third}));
    // The rectangle starts at x = 0, so its width is also its right edge, where the shorter line
    // must end too.
    EXPECT_NEAR(layout.lines[1].x + layout.lines[1].width, settings.rect.width, Tolerance);
}

TEST_F(TextGeneratorTest, MirroredParagraphsComeTopFirstFromTheEnd) {
    settings.wrap = false;
    const std::string top = testing::Mirrored(U"مرحبا");
    const std::string bottom = testing::Mirrored(U"بكم");
    const TextLayout& layout = generator.Populate(bottom + "\n" + top, settings);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{top, bottom}));
}

TEST_F(TextGeneratorTest, AnchorsPlaceTheBlockInTheRectangle) {
    // A non-zero origin makes a result that ignores the rectangle's position fail.
    settings.rect = TextRect{100.0f, 200.0f, 600.0f, 400.0f};
    struct Case {
        TextAnchor anchor;
        float column; // 0 left, 0.5 centre, 1 right
        float row;    // 0 top, 0.5 middle, 1 bottom
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0.0f, 0.0f},    {TextAnchor::UpperCenter, 0.5f, 0.0f},
        {TextAnchor::UpperRight, 1.0f, 0.0f},   {TextAnchor::MiddleLeft, 0.0f, 0.5f},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1.0f, 0.5f},
        {TextAnchor::LowerLeft, 0.0f, 1.0f},    {TextAnchor::LowerCenter, 0.5f, 1.0f},
        {TextAnchor::LowerRight, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        settings.anchor = c.anchor;
        const TextLayout& layout = generator.Populate("Tidy\nup", settings);
        ASSERT_EQ(layout.lines.size(), 2u);
        const TextRect& rect = settings.rect;
        const float top = layout.lines[0].top;
        // The rectangle's top is at 600. Row 0 puts the block's top there, row 1 puts it at 200
        // plus the block height, and row 0.5 halfway between.
        EXPECT_NEAR(top, rect.y + rect.height - (rect.height - layout.size.y) * c.row, Tolerance)
            << static_cast<int>(c.anchor);
        for (const TextLine& line : layout.lines) {
            // Each line is aligned by its own width: one 100 wide in the centre column starts at
            // 100 + (600 - 100) * 0.5 = 350.
            EXPECT_NEAR(line.x, rect.x + (rect.width - line.width) * c.column, Tolerance) << static_cast<int>(c.anchor);
        }
    }
}

TEST_F(TextGeneratorTest, BestFitPicksTheLargestSizeThatFits) {
    const std::string text = "Moving boxes";
    settings.bestFit = true;
    settings.minSize = 10.0f;
    settings.maxSize = 200.0f;
    settings.wrap = false;
    // The width measured at size 40 is scaled to 37. The extra half pixel lets 37 fit but must
    // stay below what one more step of size adds, or 38 would be picked.
    settings.rect.width = WidthOf(text) * 37.0f / Size + 0.5f;
    const TextLayout& layout = generator.Populate(text, settings);
    EXPECT_EQ(layout.fontSize, 37.0f);
    EXPECT_LE(layout.size.x, settings.rect.width);

    // With wrapping on, the height decides: two lines fit, three do not.
    settings.wrap = true;
    settings.rect = TextRect{0.0f, 0.0f, 300.0f, 2.5f * settings.font->LineHeight(20.0f)};
    const TextLayout& wrapped = generator.Populate("one two three four five six", settings);
    EXPECT_LE(wrapped.size.y, settings.rect.height);
    // Proves the chosen size is the largest: the same text one unit bigger must be taller than the
    // rectangle.
    TextSettings larger = settings;
    larger.fontSize = wrapped.fontSize + 1.0f;
    TextGenerator check(library);
    const float largerHeight = check.PreferredHeight("one two three four five six", larger);
    EXPECT_GT(largerHeight, settings.rect.height);
}

TEST_F(TextGeneratorTest, ColourTagsColourTheirGlyphsAndAreNotDrawn) {
    const TextLayout& layout = generator.Populate("a<color=#FF8000>bc</color>d<b>e</b><q>", settings);
    // The unknown tag <q> stays as literal text, which makes eight characters and eight quads.
    EXPECT_EQ(layout.plainText, "abcde<q>");
    ASSERT_EQ(layout.quads.size(), 8u);
    // Each hex pair is divided by 255, so 80 becomes 128 / 255 and FF becomes 1.
    const glm::vec4 orange{1.0f, 128.0f / 255.0f, 0.0f, 1.0f};
    EXPECT_EQ(layout.quads[0].color, settings.color);
    EXPECT_EQ(layout.quads[1].color, orange);
    EXPECT_EQ(layout.quads[2].color, orange);
    EXPECT_EQ(layout.quads[3].color, settings.color);
    // Bold widens the glyph.
    const float plainWidth = WidthOf("abcde<q>");
    // Only the e is bold, so the extra advance is added once.
    EXPECT_NEAR(layout.size.x, plainWidth + Font::BoldExtraAdvance(Size), Tolerance);

    settings.richText = false;
    EXPECT_EQ(generator.Populate("<b>x</b>", settings).plainText, "<b>x</b>");
}

TEST_F(TextGeneratorTest, EmptyTextMeasuresZero) {
    // Text made of tags alone must act like the empty string, with no line and no height.
    for (const char* text : {"", "<b></b>", "<color=#000000></color>"}) {
        const TextLayout& layout = generator.Populate(text, settings);
        EXPECT_EQ(layout.size, glm::vec2(0.0f)) << text;
        EXPECT_TRUE(layout.quads.empty());
        EXPECT_TRUE(layout.lines.empty());
        EXPECT_EQ(generator.PreferredWidth(text, settings), 0.0f);
        EXPECT_EQ(generator.PreferredHeight(text, settings), 0.0f);
    }
}

TEST_F(TextGeneratorTest, InvalidUtf8IsReplacedAndStillLaidOut) {
    // The lone FF, the C3 without its continuation byte and the cut-off E2 82 each become one
    // U+FFFD. The bracket after C3 must survive.
    const TextLayout& layout = generator.Populate("A\xFF\xC3(B\xE2\x82", settings);
    EXPECT_EQ(layout.plainText, "A\xEF\xBF\xBD\xEF\xBF\xBD(B\xEF\xBF\xBD");
    // Three covers A, the bracket and B, leaving open how many quads the replacements give.
    EXPECT_GE(layout.quads.size(), 3u);
}

TEST_F(TextGeneratorTest, TruncationDropsLinesBelowTheRectangle) {
    settings.wrap = false;
    settings.verticalOverflow = VerticalOverflow::Truncate;
    // The third line would fit only by half, so it is dropped whole. PreferredHeight below still
    // counts all three lines.
    settings.rect.height = 2.5f * settings.font->LineHeight(Size);
    const TextLayout& layout = generator.Populate("one\ntwo\nthree", settings);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(layout.truncated);
    EXPECT_EQ(generator.PreferredHeight("one\ntwo\nthree", settings), 3 * settings.font->LineHeight(Size));
}

TEST_F(TextGeneratorTest, SpacingWidensEveryCharacterAndSpreadsLines) {
    const float plain = WidthOf("abc");
    settings.characterSpacing = 5.0f;
    settings.lineSpacing = 2.0f;
    const TextLayout& layout = generator.Populate("abc\nd", settings);
    // Spacing is added after the last character as well: 3 * 5 = 15.
    EXPECT_NEAR(layout.lines[0].width, plain + 15.0f, Tolerance);
    EXPECT_NEAR(layout.lines[0].baseline - layout.lines[1].baseline, 2.0f * settings.font->LineHeight(Size), Tolerance);
}

TEST_F(TextGeneratorTest, UnchangedTextIsServedFromTheCache) {
    const TextLayout& first = generator.Populate("Same text", settings);
    const GlyphQuad* quads = first.quads.data();
    const std::size_t glyphs = library.Atlas().GlyphCount();
    const TextLayout& again = generator.Populate("Same text", settings);
    // The same layout object and quad storage show that nothing was laid out again.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.quads.data(), quads);
    EXPECT_EQ(library.Atlas().GlyphCount(), glyphs);

    settings.anchor = TextAnchor::LowerRight;
    // Copied as a number, since the next Populate may overwrite the layout `first` refers to.
    const float before = first.quads[0].position.x;
    EXPECT_NE(generator.Populate("Same text", settings).quads[0].position.x, before);
}

TEST_F(TextGeneratorTest, AtlasRebuildRefreshesTheCachedLayout) {
    const TextLayout& layout = generator.Populate("Refresh", settings);
    const std::uint64_t generation = layout.atlasGeneration;
    // Emptying the atlas makes the cached quads' coordinates stale. The next Populate has to
    // notice the new generation, lay the text out again and put its glyphs back.
    library.Atlas().Reset();
    EXPECT_EQ(library.Atlas().GlyphCount(), 0u);
    const TextLayout& again = generator.Populate("Refresh", settings);
    EXPECT_NE(again.atlasGeneration, generation);
    EXPECT_GT(library.Atlas().GlyphCount(), 0u);
}

} // namespace
} // namespace engine
