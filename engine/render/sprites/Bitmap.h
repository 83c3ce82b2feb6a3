#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/Color32.h"
#include "engine/core/math/PixelRect.h"

namespace engine {

/// Pixels on the processor: four bytes each (red, green, blue, alpha), rows from the bottom like screen pixels and
/// textures, no padding. Colour is stored either straight or premultiplied by alpha; the flag says which, and every
/// operation keeps it true. Not thread-safe; a bitmap is plain data that copies and moves.
class Bitmap {
public:
    static constexpr int BytesPerPixel = 4;
    /// The largest width or height accepted, so that a wrong size in content cannot ask for gigabytes.
    static constexpr int MaxSide = 8192;

    /// An empty bitmap, 0 x 0.
    Bitmap() = default;
    /// A transparent bitmap; a side below 0 or above `MaxSide` throws `ArgumentOutOfRangeError`.
    Bitmap(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _width == 0 || _height == 0; }
    bool IsPremultiplied() const { return _premultiplied; }

    /// Row after row from the bottom, `Width() * BytesPerPixel` bytes a row.
    std::span<std::uint8_t> Pixels() { return _pixels; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }

    /// The pixel at (`x`, `y`) from the bottom left, as stored; outside the bitmap, transparent black.
    Color32 GetPixel(int x, int y) const;
    /// Writes the pixel as given (in the bitmap's own alpha form); outside the bitmap, nothing.
    void SetPixel(int x, int y, Color32 color);

    /// Multiplies colour by alpha, once: a bitmap already premultiplied is left alone.
    void Premultiply();
    /// Divides colour by alpha again (fully transparent pixels become black), once.
    void Unpremultiply();

    /// Copies all of `source` with its bottom left at (`x`, `y`); what falls outside this bitmap is dropped. Both
    /// must share the alpha form, else `InvalidOperationError`.
    void Blit(const Bitmap& source, int x, int y);
    /// Repeats the outermost pixels of `area` outwards by `pixels` on every side (clipped to the bitmap), so that
    /// filtered sampling at the block's edge does not pick up its neighbours in an atlas.
    void ExtrudeEdges(const PixelRect& area, int pixels);

    /// A straight-alpha bitmap from rows stored top first, `pitch` bytes apart (as image files and decoders keep them).
    /// Throws `ArgumentOutOfRangeError` when the bytes are too few for the size.
    static Bitmap FromTopDownRows(std::span<const std::uint8_t> rows, int width, int height, int pitch);

    /// Decodes a PNG (or any picture the image library reads) from a file; none when it can't be read. Straight
    /// alpha.
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& path);
    /// Decodes a picture held in memory; none when the bytes are no picture.
    static std::optional<Bitmap> DecodePng(std::span<const std::uint8_t> bytes);
    /// Writes the bitmap as a PNG with straight alpha (a premultiplied bitmap is converted on the way); false with
    /// `error` (when given) set on failure.
    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

private:
    std::size_t Offset(int x, int y) const;

    int _width = 0;
    int _height = 0;
    bool _premultiplied = false;
    std::vector<std::uint8_t> _pixels;
};

} // namespace engine
