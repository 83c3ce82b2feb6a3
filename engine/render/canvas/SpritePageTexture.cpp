#include "engine/render/canvas/SpritePageTexture.h"

#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/GraphicsState.h"
#include "engine/render/sprites/SpritePage.h"

namespace engine {
namespace {

constexpr unsigned OpaqueAlpha = 255;

// Rounds colour times alpha to the nearest byte.
std::uint8_t Premultiplied(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(channel) * alpha + OpaqueAlpha / 2) / OpaqueAlpha);
}

} // namespace

bool SpritePageTexture::Sync(const SpritePage& page) {
    const bool fresh = !HasCurrentHandle();
    if (!fresh && _uploadedVersion == page.Version() && _width == page.Width() && _height == page.Height()) {
        return false;
    }
    if (EnsureHandle() == 0) {
        return false;
    }
    const Bitmap& bitmap = page.GetBitmap();
    const auto pixels = bitmap.Pixels();
    const std::uint8_t* data = pixels.data();
    // The premultiplied copy lives for the upload alone: a page is sent again only when its pixels change, and
    // keeping a copy of every page beside the page itself doubled what the pictures cost.
    std::vector<std::uint8_t> premultiplied;
    if (!bitmap.IsPremultiplied()) {
        premultiplied.assign(pixels.begin(), pixels.end());
        for (std::size_t i = 0; i + 3 < premultiplied.size(); i += Bitmap::BytesPerPixel) {
            const std::uint8_t alpha = premultiplied[i + 3];
            premultiplied[i] = Premultiplied(premultiplied[i], alpha);
            premultiplied[i + 1] = Premultiplied(premultiplied[i + 1], alpha);
            premultiplied[i + 2] = Premultiplied(premultiplied[i + 2], alpha);
        }
        data = premultiplied.data();
    }
    _width = page.Width();
    _height = page.Height();
    {
        [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
    }
    _uploadedVersion = page.Version();
    return true;
}

} // namespace engine
