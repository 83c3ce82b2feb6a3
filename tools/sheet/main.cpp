// nookwise-sheet: draws every item and furniture template into one PNG, a tile each with its name, and prints each
// template's model and the box around it (what its colliders must fit).

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/geometry/ModelLoader.h"
#include "tools/sheet/TemplateSheet.h"

namespace {

constexpr int DefaultTile = 200;
constexpr const char* Usage =
    "usage: nookwise-sheet [--assets DIR] [--tile PX] [--columns N] [--folder NAME]... OUT.png\n"
    "Draws the templates of each folder (default: items and furniture) into OUT.png, one named tile each.\n";

// `columns` at 0 leaves the choice to `Render`, and an empty `folders` is filled in after parsing.
struct Options {
    std::filesystem::path assets;
    int tile = DefaultTile;
    int columns = 0;
    std::vector<std::string> folders;
    std::string output;
};

// Searches upwards from the program's folder for assets/templates but returns the assets folder
// above it, because both templates and models are read from there.
std::filesystem::path DefaultAssets(const char* argv0) {
    for (std::filesystem::path dir = std::filesystem::absolute(argv0).parent_path(); !dir.empty();
         dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "assets" / "templates")) {
            return dir / "assets";
        }
        // Ends the climb at the top of the file system, whose parent is itself.
        if (dir == dir.parent_path()) {
            break;
        }
    }
    // Not checked here: if the folder is missing, reading the templates throws and `main` prints
    // the message.
    return std::filesystem::current_path() / "assets";
}

// Takes exactly one argument that is no flag, the output; a second one makes the call fail and the
// usage text appear.
bool ParseOptions(int argc, char** argv, Options& options) {
    options.assets = DefaultAssets(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help") {
            std::fputs(Usage, stdout);
            std::exit(0);
        } else if (arg == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (arg == "--tile" && hasValue) {
            // Text that is no number gives 0, which the last line refuses; for the columns, 0 is
            // valid and means automatic.
            options.tile = std::atoi(argv[++i]);
        } else if (arg == "--columns" && hasValue) {
            options.columns = std::atoi(argv[++i]);
        } else if (arg == "--folder" && hasValue) {
            options.folders.emplace_back(argv[++i]);
        } else if (options.output.empty()) {
            options.output = arg;
        } else {
            return false;
        }
    }
    // Filled in only when no folder was named, so --folder replaces the usual pair instead of
    // adding to it.
    if (options.folders.empty()) {
        options.folders = {"items", "furniture"};
    }
    return !options.output.empty() && options.tile > 0;
}

// Loads each model just for its box, apart from the drawing. It can stay silent about a failure
// because `Render` loads the same model again and records it.
void PrintBounds(const std::filesystem::path& assets, const std::vector<sheet::SheetEntry>& entries) {
    const engine::ModelLoader loader(assets / "models");
    for (const sheet::SheetEntry& entry : entries) {
        try {
            const engine::Bounds bounds = loader.Load(entry.model).GetBounds();
            const engine::Vector3 c = bounds.Center(), s = bounds.Size();
            std::printf("%s (%s): center [%.3f, %.3f, %.3f] size [%.3f, %.3f, %.3f]\n", entry.path.c_str(),
                        entry.model.c_str(), c.x, c.y, c.z, s.x, s.y, s.z);
        } catch (const std::exception&) {
            // Render reports the failure.
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // One handler covers reading, drawing and the font: an exception that gets this far ends the
    // run before any picture is written.
    try {
        const sheet::TemplateSheet templates(options.assets, options.folders);
        // The boxes are printed before the drawing, so they are out even if `Render` throws.
        PrintBounds(options.assets, templates.Entries());
        std::vector<std::string> failures;
        const modelview::Image image = templates.Render(options.tile, options.columns, failures);
        // Models that failed are only reported here; the sheet is still saved with their tiles
        // empty.
        for (const std::string& failure : failures) {
            std::fprintf(stderr, "%s\n", failure.c_str());
        }
        std::string error;
        if (!sheet::TemplateSheet::SavePng(image, options.output, error)) {
            std::fprintf(stderr, "cannot write %s: %s\n", options.output.c_str(), error.c_str());
            return 1;
        }
        std::printf("%zu templates\n", templates.Entries().size());
        // 0 means a complete sheet, 1 a failed model, template or write, and 2 a wrong command
        // line.
        return failures.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
