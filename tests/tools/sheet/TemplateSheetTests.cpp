/*
 * Writes a small assets folder to disk and checks which templates a `TemplateSheet` lists, what it
 * paints in their tiles and which failures it reports. `SetUp` fills the folder before a test
 * builds its sheet, since the sheet takes the root in its constructor. Painting is judged by
 * counting pixels that differ from the background colour, not by comparing whole pictures. The
 * last test leaves the fixture out and runs over the real assets, which it finds through an
 * environment variable.
 */
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/render/geometry/Palette.h"
#include "tools/sheet/TemplateSheet.h"

namespace sheet {
namespace {

/// An assets folder of its own: two item templates, one drawing a model that exists and one a model that doesn't,
/// and a template without a model.
class SheetFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Tests within one
        // process get the same path, hence the removal on the next line.
        _root = std::filesystem::temp_directory_path() / ("nookwise-sheet-" + std::to_string(getpid()));
        std::filesystem::remove_all(_root);
        Write("models/items/cube.json",
              R"({"parts": [{"shape": "box", "size": [1, 1, 1], "position": [0, 0.5, 0], "color": "coral"}]})");
        Write("templates/items/Cube.json", R"(// a cube
            {"name": "RedCube", "components": [{"type": "MeshFilter", "_model": "items/cube"}]})");
        Write("templates/items/Ghost.json",
              R"({"name": "Ghost", "components": [{"type": "MeshFilter", "_model": "items/missing"}]})");
        Write("templates/items/Empty.json", R"({"name": "Empty"})");
    }
    void TearDown() override { std::filesystem::remove_all(_root); }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((_root / path).parent_path());
        std::ofstream(_root / path) << text;
    }

    std::filesystem::path _root;
};

/// How many pixels of the rectangle differ from `background`.
int Marked(modelview::Image& image, int left, int top, int width, int height, const engine::Color& background) {
    int marked = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const engine::Color c = image.At(x, y);
            // The sum of the three channel differences is compared with 0.02, and the resulting
            // true or false is added as 1 or 0. Differences of 0.01, 0.01 and 0.005 sum to 0.025,
            // so that pixel counts. Alpha plays no part.
            marked +=
                std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 0.02f;
        }
    }
    return marked;
}

// Empty.json has no model and must be left out, so two entries remain of three files. The first
// one shows that the name comes from the JSON, "RedCube", while the path comes from the file.
TEST_F(SheetFolder, ListsTemplatesThatDrawAModelByPathWithTheirRootsNames) {
    const TemplateSheet sheet(_root, {"items"});
    ASSERT_EQ(sheet.Entries().size(), 2u);
    EXPECT_EQ(sheet.Entries()[0].path, "items/Cube");
    EXPECT_EQ(sheet.Entries()[0].name, "RedCube");
    EXPECT_EQ(sheet.Entries()[0].model, "items/cube");
    EXPECT_EQ(sheet.Entries()[1].path, "items/Ghost");
}

TEST_F(SheetFolder, DrawsEachModelInItsTileAndItsNameBelowAndReportsAModelThatFails) {
    constexpr int Tile = 120;
    const TemplateSheet sheet(_root, {"items"});
    std::vector<std::string> failures;
    modelview::Image image = sheet.Render(Tile, 2, failures);
    ASSERT_EQ(image.width, 2 * Tile);
    // Two entries in two columns make one row, so what the image has below the tile's height is
    // the name strip.
    const int label = image.height - Tile;
    ASSERT_GT(label, 0);

    const engine::Color tile = engine::Palette::Linear("cream+1");
    const engine::Color strip = engine::Palette::Linear("cream");
    // The cube has to cover more than a tenth of its tile: 120 * 120 / 10 = 1440 pixels.
    EXPECT_GT(Marked(image, 0, 0, Tile, Tile, tile), Tile * Tile / 10) << "the cube shows";
    EXPECT_EQ(Marked(image, Tile, 0, Tile, Tile, tile), 0) << "the missing model leaves its tile empty";
    EXPECT_GT(Marked(image, 0, Tile, Tile, label, strip), 20) << "the cube's name shows";
    EXPECT_GT(Marked(image, Tile, Tile, Tile, label, strip), 20) << "so does the missing one's";
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("items/Ghost"), std::string::npos);
}

TEST(ShippedSheet, EveryItemAndFurnitureTemplateDrawsAModelThatLoads) {
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path assets = std::filesystem::path(source) / "assets";
    const TemplateSheet sheet(assets, {"items", "furniture"});
    std::size_t files = 0;
    for (const char* folder : {"items", "furniture"}) {
        // The iterator doesn't go into subfolders, so the count covers the JSON files directly in
        // the two folders. A template without a model would be counted here but get no entry, and
        // the two numbers would differ.
        for (const auto& entry : std::filesystem::directory_iterator(assets / "templates" / folder)) {
            files += entry.path().extension() == ".json";
        }
    }
    EXPECT_EQ(sheet.Entries().size(), files) << "every template is on the sheet";
    std::vector<std::string> failures;
    sheet.Render(16, 0, failures);
    // `front()` is evaluated only when the expectation fails, and then the list has at least one
    // element.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

} // namespace
} // namespace sheet
