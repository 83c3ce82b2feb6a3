// nookwise-spriteview OUT.png [HEIGHT] [#RRGGBB]: every drawing under assets/sprites at HEIGHT pixels (default 128)
// on a background colour (default cream), with each 9-sliced sprite also stretched, so that authors can judge them.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "tools/spriteview/SpriteSheet.h"

namespace {

constexpr int DefaultHeight = 128;
constexpr int Columns = 8;
constexpr std::uint32_t Cream = 0xFFF4E0;

// Only seven characters starting with '#' are parsed; other text, the empty string included, keeps
// cream. from_chars writes nothing when the first digit is invalid, so that case keeps cream too.
std::uint32_t ParseColour(const std::string& text) {
    std::uint32_t rgb = Cream;
    if (text.size() == 7 && text[0] == '#') {
        std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    }
    return rgb;
}

std::vector<std::string> DrawingPaths() {
    const std::filesystem::path root = engine::Assets::Root();
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "sprites")) {
        if (entry.path().extension() == ".svg") {
            paths.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        }
    }
    // Directory iteration has no fixed order, so sorting is what gives each drawing the same cell
    // on every run.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help") {
        std::puts("usage: nookwise-spriteview OUT.png [HEIGHT] [#RRGGBB]");
        return argc < 2 ? 2 : 0;
    }
    // Stays at the default when the argument has no leading number, since from_chars then leaves
    // it untouched.
    int height = DefaultHeight;
    if (argc > 2) {
        std::from_chars(argv[2], argv[2] + std::char_traits<char>::length(argv[2]), height);
    }
    const std::uint32_t rgb = ParseColour(argc > 3 ? argv[3] : "");
    // Each cast keeps the low eight bits after the shift: 0xFFF4E0 becomes 255, 244 and 224.
    const engine::Color32 background(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                     static_cast<std::uint8_t>(rgb), 255);
    try {
        engine::SpriteLibrary library;
        // A cell is half as large again as the requested height: 128 pixels gives 192.
        tools::SpriteSheet sheet(Columns, height * 3 / 2, background);
        for (const std::string& path : DrawingPaths()) {
            const auto sprite = library.Get(path, height);
            std::printf("%s %dx%d\n", path.c_str(), sprite->Area().width, sprite->Area().height);
            sheet.AddPlain(*sprite);
            // A zero border means there is nothing to slice. At the default height, a 128x128
            // sprite with a border is stretched to 320x192, as tall as its cell.
            if (sprite->Border() != engine::Vector4{}) {
                sheet.AddSliced(*sprite, sprite->Area().width * 5 / 2, sprite->Area().height * 3 / 2);
            }
        }
        std::string error;
        // SavePng reports failure through its result and the error text, apart from the exceptions
        // caught below.
        if (!sheet.Compose().SavePng(argv[1], &error)) {
            std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
            return 1;
        }
    } catch (const engine::Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
