/*
 * Lays out Latin, Cyrillic, Japanese and Arabic text, draws it into one image and saves that as a
 * PNG for viewing. Three generators share one library and so one atlas. Quads hold coordinates
 * into that atlas, so each layout is drawn straight after it is populated, before later glyphs
 * could cause a rebuild.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "SampleImage.h"
#include "TextTestFonts.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextGenerator.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

TEST(TextSampleRender, SampleInFourScriptsDrawsInkOnEveryLine) {
    FontLibrary library;
    TextGenerator generator(library);
    TextSettings settings;
    settings.font = &library.GameFont();
    settings.fontSize = 40.0f;
    // The first block takes the upper part of the 640 by 520 image; the two later rectangles sit
    // side by side below y = 210.
    settings.rect = TextRect{10.0f, 210.0f, 620.0f, 300.0f};
    settings.wrap = false;
    const std::string text = "Moving day! AV Wa <color=#F2836B>tidy</color> <b>bold</b>\n"
                             "Переезд в новую квартиру\n"
                             "引っ越しの日です、部屋を片付けよう\n" +
                             testing::Mirrored(U"مرحبا بكم في البيت الجديد");
    const TextLayout& layout = generator.Populate(text, settings);
    ASSERT_EQ(layout.lines.size(), 4u);

    testing::SampleImage image(640, 520);
    image.Draw(layout, library.Atlas());
    for (const TextLine& line : layout.lines) {
        // Looks at the strip from the baseline up to half a line height, where letter bodies sit,
        // and wants more than 5% of its pixels inked.
        EXPECT_GT(image.InkShare(TextRect{line.x, line.baseline, line.width, line.height * 0.5f}), 0.05f);
    }
    // Wrapped right-to-left text, anchored right, at a large size; then small print.
    TextSettings wrapped = settings;
    wrapped.wrap = true;
    wrapped.fontSize = 56.0f;
    wrapped.rect = TextRect{10.0f, 10.0f, 420.0f, 170.0f};
    wrapped.anchor = TextAnchor::LowerRight;
    TextGenerator second(library);
    const TextLayout& rtl = second.Populate(testing::Mirrored(U"رتب الغرفة قبل وصول الضيوف"), wrapped);
    ASSERT_EQ(rtl.lines.size(), 2u);
    EXPECT_EQ(rtl.lines[0].end, rtl.plainText.size()); // the logical start reads first
    image.Draw(rtl, library.Atlas());
    TextSettings small = settings;
    small.fontSize = 14.0f;
    small.rect = TextRect{440.0f, 10.0f, 190.0f, 100.0f};
    small.anchor = TextAnchor::LowerLeft;
    TextGenerator third(library);
    image.Draw(third.Populate("Small print: 14 px\nстрока, 小さい", small), library.Atlas());

    // The variable chooses the output folder; without it the picture goes to the system's
    // temporary directory.
    const char* directory = std::getenv("NOOKWISE_TEXT_SAMPLE_DIR");
    const std::filesystem::path folder = directory != nullptr ? directory : std::filesystem::temp_directory_path();
    EXPECT_TRUE(image.WritePng((folder / "nookwise-text-sample.png").string()));
}

} // namespace
} // namespace engine
