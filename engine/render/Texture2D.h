#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

enum class TextureFormat : unsigned char {
    RGBA32, ///< four bytes a pixel
    RGB24,  ///< three bytes a pixel
    R8,     ///< one byte a pixel (masks, glyphs)
};

/// An image kept on the processor and uploaded on `Apply`. Rows count from the bottom, like screen pixels. Colour
/// images are marked sRGB so that shaders read them in linear light; data images (masks, normals) are not.
class Texture2D final : public Texture {
public:
    /// A black, transparent image; a width or height below 1 throws `ArgumentOutOfRangeError`.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool srgb = true);

    TextureFormat Format() const { return _format; }
    bool IsSrgb() const { return _srgb; }
    static int BytesPerPixel(TextureFormat format);

    /// The pixel bytes, row after row from the bottom, without padding. Changes reach the GPU at `Apply`.
    std::span<std::uint8_t> Pixels() { return _pixels; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// The pixel as four bytes (missing channels read 0 for colour and 255 for alpha); outside the image, zeros.
    std::array<std::uint8_t, 4> GetPixel(int x, int y) const;
    /// Writes the channels the format has; outside the image, nothing.
    void SetPixel(int x, int y, std::array<std::uint8_t, 4> rgba);

    /// Uploads the pixels; without a device the upload waits for the first use.
    void Apply();

    /// Copies the `width` x `height` block at (`x`, `y`) of the active render target (see `RenderTexture::Active`;
    /// the screen when none) to (`destX`, `destY`) of this image. Parts outside either are skipped. Call `Apply` to
    /// upload. Throws `InvalidOperationError` without a device.
    void ReadPixels(int x, int y, int width, int height, int destX = 0, int destY = 0);

    /// The image as a PNG file (top row first, as the format wants); empty when encoding failed.
    std::vector<std::uint8_t> EncodeToPNG() const;
    /// Replaces size, pixels and format (RGBA32) with a decoded PNG image; false, unchanged, when `bytes` is no
    /// image.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    /// Writes the PNG to `path` through a temporary file that is renamed over it, so that a reader never sees a
    /// part; false with `error` (when given) set on failure, and an old file stays.
    bool SavePNG(const std::filesystem::path& path, std::string* error = nullptr) const;
    /// Reads a PNG image from `path`; null when it can't be read or decoded.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::filesystem::path& path, bool srgb = true);

    unsigned NativeHandle() override;
    /// True once an all-white RGBA image is uploaded, until its pixels change.
    bool IsPlainWhite() const override { return _white && !_dirty; }

private:
    void Upload();

    TextureFormat _format;
    bool _srgb;
    bool _dirty = true;
    bool _white = false; // what was last uploaded
    std::vector<std::uint8_t> _pixels;
};

} // namespace engine
