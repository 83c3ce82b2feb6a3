// nookwise-modelview: draws model files into one PNG, one tile per model, as the diorama's camera sees them.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/geometry/ModelLoader.h"
#include "engine/render/geometry/Palette.h"
#include "tools/modelview/SoftwareRaster.h"

namespace {

constexpr int DefaultTile = 320;
// Samples along each side of a pixel, so 9 for each pixel.
constexpr int Supersample = 3;
// Where the triangles of the coarser builds are told, in model units.
constexpr float CoarserTolerances[] = {0.005f, 0.02f, 0.08f};
constexpr const char* Usage =
    "usage: nookwise-modelview [--root DIR] [--tile PX] [--yaw DEG] [--pitch DEG] [--background COLOUR] OUT.png "
    "MODEL...\n"
    "Draws each MODEL (a path such as items/mug) into one tile of OUT.png, on a palette colour (default cream).\n"
    "Models in cream that a material tints at run time (the people's parts) show best on another colour.\n";

// The defaults hold for whatever the command line leaves out; `root` has none here, since it
// depends on where the program lies.
struct Options {
    std::filesystem::path root;
    int tile = DefaultTile;
    modelview::ViewAngle view;
    std::string background = "cream";
    std::string output;
    std::vector<std::string> models;
};

// Climbs from the program's own folder until a parent holds assets/models, so a program in a build
// folder inside the project finds the models from any working directory. If none does, it falls
// back to the working directory without checking it.
std::filesystem::path DefaultRoot(const char* argv0) {
    for (std::filesystem::path dir = std::filesystem::absolute(argv0).parent_path(); !dir.empty();
         dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "assets" / "models")) {
            return dir / "assets" / "models";
        }
        // The top of the file system is its own parent, so the path never becomes empty there and
        // the loop needs this exit.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    return std::filesystem::current_path() / "assets" / "models";
}

// The first argument that matches no flag is the output file and later ones are models, so their
// order matters, while flags may stand anywhere between them.
bool ParseOptions(int argc, char** argv, Options& options) {
    // Set before the flags are read, so that --root replaces it.
    options.root = DefaultRoot(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(Usage, stdout);
            std::exit(0);
        } else if (arg == "--root" && hasValue) {
            options.root = argv[++i];
        } else if (arg == "--tile" && hasValue) {
            // Text that is no number becomes 0, which the test at the end turns down.
            options.tile = std::atoi(argv[++i]);
        } else if (arg == "--yaw" && hasValue) {
            options.view.yawDegrees = std::strtof(argv[++i], nullptr);
        } else if (arg == "--pitch" && hasValue) {
            options.view.pitchDegrees = std::strtof(argv[++i], nullptr);
        } else if (arg == "--background" && hasValue) {
            options.background = argv[++i];
        } else if (options.output.empty()) {
            options.output = arg;
        } else {
            options.models.push_back(arg);
        }
    }
    // The background's name is checked here, before the drawing looks it up for the sheet and for
    // each tile.
    return !options.output.empty() && !options.models.empty() && options.tile > 0 &&
           engine::Palette::Contains(options.background);
}

bool SavePng(const modelview::Image& image, const std::string& path) {
    // RGBA32 means the bytes lie as red, green, blue, alpha in memory on any platform, which the
    // indices 0 to 3 below rely on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    auto* bytes = static_cast<unsigned char*>(surface->pixels);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const engine::Color c = image.pixels[static_cast<std::size_t>(y * image.width + x)];
            // Rows are stepped by the surface's pitch, which may be longer than 4 bytes a pixel.
            unsigned char* px = bytes + y * surface->pitch + x * 4;
            const auto encode = [](float linear) {
                // Lit colours can pass 1, so they are clamped before the conversion; otherwise the
                // byte could wrap round to a dark value.
                const float srgb = engine::Palette::LinearToSrgb(std::clamp(linear, 0.0f, 1.0f));
                return static_cast<unsigned char>(std::lround(srgb * 255.0f));
            };
            px[0] = encode(c.r);
            px[1] = encode(c.g);
            px[2] = encode(c.b);
            px[3] = 255;
        }
    }
    // The result is kept so that the surface is freed whether or not the file was written.
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // The grid is as near to square as it gets: 5 models give ceil(2.24) = 3 columns and (5 + 2) /
    // 3 = 2 rows, and the sixth cell keeps the background.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(options.models.size()))));
    const int rows = (static_cast<int>(options.models.size()) + columns - 1) / columns;
    modelview::Image sheet{columns * options.tile, rows * options.tile, {}};
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width * sheet.height),
                        engine::Palette::Linear(options.background));

    const engine::ModelLoader loader(options.root);
    int failures = 0;
    for (std::size_t m = 0; m < options.models.size(); ++m) {
        modelview::Image tile{options.tile, options.tile, {}};
        tile.pixels.assign(static_cast<std::size_t>(options.tile * options.tile),
                           engine::Palette::Linear(options.background));
        // A model that fails to load costs only its own tile: the message is printed, the loop
        // goes on and the failure shows in the exit code.
        try {
            const engine::Mesh mesh = loader.Load(options.models[m]);
            modelview::DrawMesh(mesh, options.view, Supersample, tile);
            std::printf("%s: %zu vertices, %zu triangles", options.models[m].c_str(), mesh.VertexCount(),
                        mesh.TriangleCount());
            // Prints the triangle count of the level that the mesh offers for each tolerance, on
            // the same output line as the full mesh.
            for (const float tolerance : CoarserTolerances) {
                std::printf("; %zu within %g", mesh.LevelWithin(tolerance).TriangleCount(), tolerance);
            }
            std::printf("\n");
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            ++failures;
        }
        // Tiles fill row by row from the top left. With 3 columns of 320 pixels, model 4 lands at
        // (4 % 3 * 320, 4 / 3 * 320) = (320, 320).
        const int ox = static_cast<int>(m) % columns * options.tile;
        const int oy = static_cast<int>(m) / columns * options.tile;
        for (int y = 0; y < options.tile; ++y) {
            for (int x = 0; x < options.tile; ++x) {
                sheet.At(ox + x, oy + y) = tile.At(x, y);
            }
        }
    }
    // The sheet is written even when some models failed, so the others can still be seen.
    if (!SavePng(sheet, options.output)) {
        std::fprintf(stderr, "cannot write %s: %s\n", options.output.c_str(), SDL_GetError());
        return 1;
    }
    // The exit code is 0 when every model was drawn, 1 when a model or the writing failed, and 2
    // for a wrong command line.
    return failures == 0 ? 0 : 1;
}
