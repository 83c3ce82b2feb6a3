/*
 * Turns folders of template files into one labelled picture. The constructor reads the JSON and
 * keeps an entry for each template whose root names a model; no model is loaded until `Render`,
 * which draws each into its own tile, copies that into the sheet and writes the name beneath.
 * Because `Render` only reads the entries, it can be called again with other sizes. `SavePng`
 * needs no sheet object and takes the linear colours to sRGB bytes as the last step.
 */
#include "tools/sheet/TemplateSheet.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "engine/render/geometry/ModelLoader.h"
#include "engine/render/geometry/Palette.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"

namespace sheet {

namespace {

constexpr int Supersample = 3;
// A tile of 200 pixels gets a strip of 28, and text of 28 * 0.55 = 15.4 before any shrinking.
constexpr float LabelShare = 0.14f;     // of a tile's width, the strip under it that holds the name
constexpr float LabelTextShare = 0.55f; // of the strip's height, the font's size
constexpr int LabelSpread = 4;          // distance-field margin, in texels
constexpr int LabelMargin = 4;          // pixels kept free at either end of a label
constexpr const char* Background = "cream";
constexpr const char* TileBackground = "cream+1";
constexpr const char* LabelColor = "ink";

// Binary mode leaves the bytes as they are in the file. A file that cannot be opened gives an
// empty string, not an exception.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The model that the root's own mesh filter names; empty when it has none. Views below the root are other poses
/// of the same item, so the root alone stands for it.
std::string RootModel(const nlohmann::json& root) {
    const auto components = root.find("components");
    if (components == root.end() || !components->is_array()) {
        return {};
    }
    for (const nlohmann::json& component : *components) {
        // A component without a type reads as an empty one and is passed over; the first mesh
        // filter with a model decides.
        if (component.value("type", "") == "MeshFilter" && component.contains("_model")) {
            return component["_model"].get<std::string>();
        }
    }
    return {};
}

// Does not clip: the rectangle must lie within the image.
void Fill(modelview::Image& image, int left, int top, int width, int height, const engine::Color& color) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            image.At(x, y) = color;
        }
    }
}

} // namespace

TemplateSheet::TemplateSheet(std::filesystem::path assetsRoot, const std::vector<std::string>& folders)
    : _assetsRoot(std::move(assetsRoot)) {
    for (const std::string& folder : folders) {
        std::vector<std::filesystem::path> files;
        // Looks at the folder itself and not at folders inside it; a folder that does not exist
        // throws.
        for (const auto& entry : std::filesystem::directory_iterator(_assetsRoot / "templates" / folder)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
        // The directory is listed in no particular order, so sorting makes the sheet the same on
        // every run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            // The file items/Mug.json becomes "items/Mug", the form that the entries and failure
            // messages use.
            const std::string path = folder + "/" + file.stem().string();
            const auto content = engine::ContentFile::Parse("templates/" + path + ".json", ReadText(file));
            std::string model = RootModel(content->Root());
            if (!model.empty()) {
                // A root without a name is labelled with its file's name.
                _entries.push_back({path, content->Root().value("name", file.stem().string()), std::move(model)});
            }
        }
    }
}

modelview::Image TemplateSheet::Render(int tilePixels, int columns, std::vector<std::string>& failures) const {
    const int count = static_cast<int>(_entries.size());
    if (columns <= 0) {
        // At least one column, since an empty list would otherwise give 0 and the next line
        // divides by it. With 10 entries this gives 4 columns, then (10 + 3) / 4 = 3 rows.
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    }
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int labelPixels = std::max(1, static_cast<int>(std::lround(tilePixels * LabelShare)));
    const int cellHeight = tilePixels + labelPixels;
    modelview::Image image{columns * tilePixels, rows * cellHeight, {}};
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height), engine::Palette::Linear(Background));

    engine::FontLibrary fonts;
    engine::Font& font = fonts.GameFont();
    const engine::ModelLoader loader(_assetsRoot / "models");
    for (int i = 0; i < count; ++i) {
        const SheetEntry& entry = _entries[static_cast<std::size_t>(i)];
        // With 4 columns, tiles of 200 and strips of 28, entry 5 starts at left 200 and top 228.
        const int left = i % columns * tilePixels;
        const int top = i / columns * cellHeight;
        modelview::Image tile{tilePixels, tilePixels, {}};
        tile.pixels.assign(static_cast<std::size_t>(tilePixels * tilePixels), engine::Palette::Linear(TileBackground));
        // A failure is noted and the loop goes on. The label is still drawn, so the empty tile can
        // be told by its name.
        try {
            modelview::DrawMesh(loader.Load(entry.model), modelview::ViewAngle{}, Supersample, tile);
        } catch (const std::exception& error) {
            failures.push_back(entry.path + ": " + error.what());
        }
        for (int y = 0; y < tilePixels; ++y) {
            for (int x = 0; x < tilePixels; ++x) {
                image.At(left + x, top + y) = tile.At(x, y);
            }
        }
        DrawLabel(font, entry.name, left, top + tilePixels, tilePixels, labelPixels, image);
    }
    return image;
}

// Works in two passes over the text: the first measures it, to choose the size and the starting
// point, and the second draws it glyph by glyph.
void TemplateSheet::DrawLabel(engine::Font& font, const std::string& text, int left, int top, int width, int height,
                              modelview::Image& image) const {
    Fill(image, left, top, width, height, engine::Palette::Linear(Background));
    const engine::Color ink = engine::Palette::Linear(LabelColor);
    // Long names shrink to fit their tile rather than run into the next one.
    float size = height * LabelTextShare;
    float advance = 0.0f;
    for (const char c : text) {
        // The cast keeps bytes above 127 from turning into negative character codes.
        advance += font.Advance(font.GlyphIndex(static_cast<unsigned char>(c)), size);
    }
    const float room = static_cast<float>(width - 2 * LabelMargin);
    if (advance > room) {
        // Takes the width to grow in step with the size: text 240 wide in a room of 192 is scaled
        // by 0.8, from 15.4 to 12.32, and then fills the room exactly.
        size *= room / advance;
        advance = room;
    }
    // Glyphs are drawn at a whole pixel size, while the pen goes on moving by the exact one, so
    // that the text keeps its measured width.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size)));
    float pen = left + (width - advance) * 0.5f;
    // Centres the span from ascent to descent, with the descent counted as positive below the
    // baseline. In a strip of 28 with ascent 12 and descent 4, the baseline is 18 down and the
    // text covers 6 to 22.
    const int baseline = top + static_cast<int>(std::lround((height + font.Ascent(size) - font.Descent(size)) * 0.5f));
    const float falloff = 128.0f / LabelSpread; // distance-field steps per texel
    for (const char c : text) {
        const std::uint32_t glyph = font.GlyphIndex(static_cast<unsigned char>(c));
        engine::SdfBitmap bitmap;
        // When there is no bitmap, nothing is drawn, but the pen below still moves on.
        if (font.RenderSdf(glyph, false, pixelSize, LabelSpread, bitmap)) {
            const int ox = static_cast<int>(std::lround(pen)) + bitmap.left;
            // The bitmap's top is measured upwards from the baseline, while image rows count down.
            const int oy = baseline - bitmap.top;
            for (int y = 0; y < bitmap.height; ++y) {
                for (int x = 0; x < bitmap.width; ++x) {
                    const int px = ox + x, py = oy + y;
                    // Keeps glyphs and their distance-field margin inside this strip, so they
                    // touch neither the tile above nor a neighbour's label.
                    if (px < left || px >= left + width || py < top || py >= top + height) {
                        continue;
                    }
                    const float sample = bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
                    // A sample of 128 lies on the outline and covers half. With 32 steps a texel,
                    // 112 gives 0 and 144 gives 1, so the edge fades over one texel.
                    const float cover = std::clamp((sample - 128.0f) / falloff + 0.5f, 0.0f, 1.0f);
                    engine::Color& at = image.At(px, py);
                    // Blends with what is already there, so a glyph's empty margin does not wipe
                    // out the letter before it.
                    at = {at.r + (ink.r - at.r) * cover, at.g + (ink.g - at.g) * cover, at.b + (ink.b - at.b) * cover,
                          1.0f};
                }
            }
        }
        pen += font.Advance(glyph, size);
    }
}

bool TemplateSheet::SavePng(const modelview::Image& image, const std::string& path, std::string& error) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    auto* bytes = static_cast<unsigned char*>(surface->pixels);
    const auto encode = [](float linear) {
        const float srgb = engine::Palette::LinearToSrgb(std::clamp(linear, 0.0f, 1.0f));
        return static_cast<unsigned char>(std::lround(srgb * 255.0f));
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const engine::Color c = image.pixels[static_cast<std::size_t>(y * image.width + x)];
            // The pitch, not the width, leads from one row to the next, as rows may be padded.
            unsigned char* px = bytes + y * surface->pitch + x * 4;
            px[0] = encode(c.r);
            px[1] = encode(c.g);
            px[2] = encode(c.b);
            px[3] = 255;
        }
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        // Fetched before the surface is freed, so that no later SDL call can replace the message.
        error = SDL_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace sheet
