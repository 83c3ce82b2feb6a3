#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/modelview/SoftwareRaster.h"

namespace engine {
class Font;
}

namespace sheet {

/// One template as the sheet shows it: its path under the templates folder, the name its root carries and the
/// model that the root's mesh filter draws.
struct SheetEntry {
    std::string path;  // "items/Mug"
    std::string name;  // "Mug"
    std::string model; // "items/mug"
};

/// A contact sheet of templates: every template of some folders drawn in a grid, one tile each, with its name
/// beneath, so that content authors can judge a whole catalogue at a glance. Main thread only (it draws text).
class TemplateSheet {
public:
    /// Reads the templates of `folders` ("items", "furniture") under `assetsRoot`/templates, sorted by path within
    /// each folder. A template whose root draws no model is left out; broken JSON throws `ContentError`.
    TemplateSheet(std::filesystem::path assetsRoot, const std::vector<std::string>& folders);

    const std::vector<SheetEntry>& Entries() const { return _entries; }

    /// Draws every entry into one image of square tiles `tilePixels` wide, each with a label strip below, in as
    /// many columns as `columns` (0: about a square sheet). A model that fails to load leaves its tile empty and
    /// its message in `failures`; labels need the game's font and throw `NotSupportedError` without one.
    modelview::Image Render(int tilePixels, int columns, std::vector<std::string>& failures) const;

    /// Writes `image` as an 8-bit sRGB PNG; false with the reason in `error` when it cannot.
    static bool SavePng(const modelview::Image& image, const std::string& path, std::string& error);

private:
    void DrawLabel(engine::Font& font, const std::string& text, int left, int top, int width, int height,
                   modelview::Image& image) const;

    std::filesystem::path _assetsRoot;
    std::vector<SheetEntry> _entries;
};

} // namespace sheet
