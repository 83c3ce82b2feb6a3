/*
 * Loads SVG drawings by path and pixel height and checks the sprites that come out. The fixture
 * points the assets variable at small drawings made for the tests, covering scaling, caching,
 * error messages and path checks. The last test points the same variable at the real assets and
 * draws each SVG found there, so adding a drawing there puts it under test. Both depend on the
 * source directory being given in the environment.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/core/Errors.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/render/sprites/SvgRasterizer.h"

namespace engine {
namespace {

std::filesystem::path SourceDir() {
    // getenv gives null for an unset variable, and a path must not be built from null; an empty
    // path stands for unset.
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    return source != nullptr ? std::filesystem::path(source) : std::filesystem::path();
}

/// A library over drawings written for these tests alone.
class FixtureSprites : public ::testing::Test {
protected:
    // The library member is constructed before SetUp runs, so the fixtures are found only if the
    // variable is read when a sprite is requested. A failed ASSERT here skips the test body.
    void SetUp() override {
        ASSERT_FALSE(SourceDir().empty()) << "the test runner sets NOOKWISE_SOURCE_DIR";
        const std::string root = (SourceDir() / "tests/engine/render/sprites/fixtures").string();
        ::setenv("NOOKWISE_ASSETS", root.c_str(), 1);
    }

    SpriteLibrary _library{256};
};

TEST_F(FixtureSprites, BorderAndPixelsPerUnitScaleWithTheRaster) {
    const auto small = _library.Get("sprites/frame.svg", 25); // half the drawing's 50 units
    const auto large = _library.Get("sprites/frame.svg", 100);
    EXPECT_EQ(small->Area().width, 50);
    EXPECT_EQ(large->Area().width, 200);
    // The two rasters are 0.5 and 2 times the drawing, so both results come from a border of (10,
    // 16, 12, 8) in drawing units. Pixels per unit scales by the same factor, which keeps the size
    // in units fixed: 50 / 25 and 200 / 100 are both 2.
    EXPECT_EQ(small->Border(), Vector4(5, 8, 6, 4));
    EXPECT_EQ(large->Border(), Vector4(20, 32, 24, 16));
    EXPECT_EQ(small->PixelsPerUnit(), 25.0f);
    EXPECT_EQ(large->PixelsPerUnit(), 100.0f);
    EXPECT_EQ(small->Size(), large->Size()) << "the same size in units at every raster";
    EXPECT_EQ(small->Size(), Vector2(2.0f, 1.0f));
    EXPECT_EQ(large->NormalizedPivot(), Vector2(0.5f, 0.0f));
    EXPECT_EQ(large->Name(), "frame");
}

TEST_F(FixtureSprites, OddSizesRoundTheBorderAndKeepItInside) {
    const auto sprite = _library.Get("sprites/frame.svg", 7); // scale 0.14
    // Unrounded, the border is (1.4, 2.24, 1.68, 1.12).
    EXPECT_EQ(sprite->Border(), Vector4(1, 2, 2, 1));
    const auto tiny = _library.Get("sprites/frame.svg", 1);
    // Sprite refuses a border wider than its block, so rounding up too far would make a tiny
    // raster fail to load.
    EXPECT_LE(tiny->Border().x + tiny->Border().z, static_cast<float>(tiny->Area().width));
}

TEST_F(FixtureSprites, SamePathAndHeightGiveTheSameSprite) {
    const auto first = _library.Get("sprites/dot.svg", 32);
    // Compares pointers: a repeated request must return the same object, not an equal one.
    EXPECT_EQ(_library.Get("sprites/dot.svg", 32), first);
    EXPECT_NE(_library.Get("sprites/dot.svg", 64), first);
    EXPECT_EQ(_library.CachedCount(), 2u);
    EXPECT_EQ(first->Border(), Vector4()) << "no sidecar, no border";
    EXPECT_EQ(first->NormalizedPivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(first->PixelsPerUnit(), 100.0f) << "the drawing is 32 units, drawn at 32 pixels";
    EXPECT_EQ(first->Page(), _library.Get("sprites/dot.svg", 64)->Page()) << "small sprites share a page";
    // The static Load has to cache too, or its two calls would give different objects.
    EXPECT_EQ(SpriteLibrary::Load("sprites/dot.svg", 32), SpriteLibrary::Load("sprites/dot.svg", 32));
}

TEST_F(FixtureSprites, BrokenContentNamesTheFile) {
    // Catches ContentError alone, so another exception type fails the test. A load that succeeds
    // yields text in which none of the searches below can match.
    auto messageOf = [this](const char* path) {
        try {
            _library.Get(path, 32);
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The message must give the sidecar's path and the line of the mistake, not just the drawing's
    // name.
    EXPECT_NE(messageOf("sprites/typo.svg").find("sprites/typo.sprite.json:3"), std::string::npos)
        << messageOf("sprites/typo.svg");
    EXPECT_NE(messageOf("sprites/typo.svg").find("pivott"), std::string::npos);
    EXPECT_NE(messageOf("sprites/wide-border.svg").find("sprites/wide-border.svg"), std::string::npos);
    EXPECT_NE(messageOf("sprites/broken.svg").find("sprites/broken.svg"), std::string::npos);
    EXPECT_NE(messageOf("sprites/missing.svg").find("no such sprite"), std::string::npos);
    EXPECT_NE(messageOf("sprites/frame.sprite.json").find(".svg"), std::string::npos);
    EXPECT_EQ(_library.CachedCount(), 0u) << "failures are not cached";
}

TEST_F(FixtureSprites, RefusesPathsOutsideTheAssetsAndHeightsOutOfRange) {
    // Resolved from the fixture root, this path reaches a drawing that exists, so the refusal must
    // come from the path's form and not from a missing file.
    EXPECT_THROW(_library.Get("../fixtures/sprites/dot.svg", 32), ArgumentOutOfRangeError);
    // The .svg ending keeps the extension check from being what refuses the absolute path.
    EXPECT_THROW(_library.Get("/etc/passwd.svg", 32), ArgumentOutOfRangeError);
    EXPECT_THROW(_library.Get("sprites/dot.svg", 0), ArgumentOutOfRangeError);
    EXPECT_THROW(_library.Get("sprites/dot.svg", SpriteLibrary::MaxPixelHeight + 1), ArgumentOutOfRangeError);
}

// Reads the bytes unchanged; a file that can't be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// The share of the picture's pixels that something covers.
float Coverage(const Sprite& sprite) {
    const Bitmap& page = sprite.Page()->GetBitmap();
    const PixelRect area = sprite.Area();
    int covered = 0;
    for (int y = area.y; y < area.YMax(); ++y) {
        for (int x = area.x; x < area.XMax(); ++x) {
            covered += page.GetPixel(x, y).a > 0 ? 1 : 0;
        }
    }
    return static_cast<float>(covered) / static_cast<float>(area.width * area.height);
}

// Every drawing that ships must draw at the sizes the interface asks for, with nothing the reader would skip.
TEST(ShippedSprites, EveryDrawingLoadsAtSmallAndLargeSizes) {
    const std::filesystem::path assets = SourceDir() / "assets";
    ::setenv("NOOKWISE_ASSETS", assets.c_str(), 1);
    SpriteLibrary library;
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "sprites")) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        // The library takes paths relative to the assets root with forward slashes.
        const std::string path = std::filesystem::relative(entry.path(), assets).generic_string();
        SCOPED_TRACE(path);
        // Comparing with an empty list, rather than asking whether it is empty, prints the
        // offending element names on failure.
        EXPECT_EQ(SvgRasterizer::UnsupportedElements(ReadFile(entry.path())), std::vector<std::string>{});
        for (const int height : {64, 256}) {
            const auto sprite = library.Get(path, height);
            EXPECT_EQ(sprite->Area().height, height);
            EXPECT_GT(Coverage(*sprite), 0.05f) << "something is drawn";
        }
        ++count;
    }
    // Keeps the test from passing because the loop found few drawings or none.
    EXPECT_GE(count, 30);
}

} // namespace
} // namespace engine
