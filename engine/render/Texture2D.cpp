/*
 * Keeps an image as bytes in memory and copies it into a GL texture when asked. Rows in `_pixels`
 * start at the bottom while PNG data starts at the top, so EncodeToPNG and LoadImage both turn the
 * rows over. Edits and loads only set `_dirty`; the upload happens in Apply, or in NativeHandle
 * when it finds the flag set or the handle out of date. Because the bytes stay here after an
 * upload, the texture can be filled again on a new device. PNG work goes through SDL_image, with
 * VectorStream collecting the encoded bytes.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Errors.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

constexpr std::uint8_t Opaque = 255;

struct GlFormat {
    GLint internalFormat;
    GLenum format;
};

// The internal format decides whether sampling converts sRGB to linear light. R8 has one form
// here, so `srgb` makes no difference to it.
GlFormat ToGl(TextureFormat format, bool srgb) {
    switch (format) {
    case TextureFormat::RGBA32:
        return {srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, GL_RGBA};
    case TextureFormat::RGB24:
        return {srgb ? GL_SRGB8 : GL_RGB8, GL_RGB};
    case TextureFormat::R8:
        return {GL_R8, GL_RED};
    }
    return {GL_RGBA8, GL_RGBA};
}

// An SDL stream that appends what is written to a byte vector.
struct VectorStream {
    // The stream borrows `out` and keeps its address, so the vector must outlive the stream and
    // stay where it is. Null when SDL can't allocate.
    static SDL_RWops* Open(std::vector<std::uint8_t>& out) {
        SDL_RWops* stream = SDL_AllocRW();
        if (stream == nullptr) {
            return nullptr;
        }
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &out;
        stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Bytes(self).size()); };
        // There is no cursor to move. SDL_RWtell asks for offset 0 from RW_SEEK_CUR and so gets
        // the number of bytes written so far.
        stream->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
            return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(Bytes(self).size()) : 0;
        };
        stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            Bytes(self).insert(Bytes(self).end(), bytes, bytes + size * count);
            return count;
        };
        stream->close = [](SDL_RWops* self) -> int {
            SDL_FreeRW(self);
            return 0;
        };
        return stream;
    }

    static std::vector<std::uint8_t>& Bytes(SDL_RWops* self) {
        return *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
    }
};

} // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool srgb) : _format(format), _srgb(srgb) {
    if (width < 1 || height < 1) {
        throw ArgumentOutOfRangeError("A texture needs at least one pixel each way.");
    }
    _width = width;
    _height = height;
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                       static_cast<std::size_t>(BytesPerPixel(format)),
                   0);
}

int Texture2D::BytesPerPixel(TextureFormat format) {
    switch (format) {
    case TextureFormat::RGBA32:
        return 4;
    case TextureFormat::RGB24:
        return 3;
    case TextureFormat::R8:
        return 1;
    }
    return 4;
}

std::array<std::uint8_t, 4> Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return {0, 0, 0, 0};
    }
    const int bytes = BytesPerPixel(_format);
    // In an RGB24 image 4 pixels wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 3 = 18.
    const std::uint8_t* p = _pixels.data() + (static_cast<std::size_t>(y) * _width + x) * bytes;
    switch (_format) {
    case TextureFormat::RGBA32:
        return {p[0], p[1], p[2], p[3]};
    case TextureFormat::RGB24:
        return {p[0], p[1], p[2], Opaque};
    case TextureFormat::R8:
        return {p[0], 0, 0, Opaque};
    }
    return {0, 0, 0, 0};
}

void Texture2D::SetPixel(int x, int y, std::array<std::uint8_t, 4> rgba) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const int bytes = BytesPerPixel(_format);
    std::copy_n(rgba.begin(), bytes, _pixels.data() + (static_cast<std::size_t>(y) * _width + x) * bytes);
    _dirty = true;
}

void Texture2D::Apply() {
    // Writes through Pixels() leave no mark, so the flag is set here. Without a device it stays
    // set and NativeHandle does the upload later.
    _dirty = true;
    if (RenderDevice::IsInitialized()) {
        Upload();
    }
}

void Texture2D::Upload() {
    EnsureHandle();
    const GlFormat gl = ToGl(_format, _srgb);
    // Rows are packed without padding. With GL's default alignment of 4, an RGB24 row of 5 pixels
    // would be read as 16 bytes instead of 15 and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, gl.internalFormat, _width, _height, 0, gl.format, GL_UNSIGNED_BYTE, _pixels.data());
    _white = _format == TextureFormat::RGBA32 &&
             std::all_of(_pixels.begin(), _pixels.end(), [](std::uint8_t byte) { return byte == 255; });
    _dirty = false;
}

unsigned Texture2D::NativeHandle() {
    if (!RenderDevice::IsInitialized()) {
        return 0;
    }
    // When the handle is not current, the kept pixels are sent again even if nothing was edited.
    if (_dirty || !HasCurrentHandle()) {
        Upload();
    }
    return EnsureHandle();
}

void Texture2D::ReadPixels(int x, int y, int width, int height, int destX, int destY) {
    if (!RenderDevice::IsInitialized()) {
        throw InvalidOperationError("Reading pixels needs the render device.");
    }
    // Clip the block to this image; the device clips reads outside the source (those bytes stay as they were).
    const int left = std::max(0, -destX);
    const int bottom = std::max(0, -destY);
    // `left` and `bottom` are the columns and rows cut off before this image's edge. With width
    // 10, destX -3 and an image 8 wide, left is 3 and w is min(10, 11) - 3 = 7, which fills
    // columns 0 to 6.
    const int w = std::min(width, _width - destX) - left;
    const int h = std::min(height, _height - destY) - bottom;
    if (w <= 0 || h <= 0) {
        return;
    }
    RenderTexture::BindActiveForReading();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    {
        [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
        glReadPixels(x + left, y + bottom, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    }
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(row) * w + column) * 4;
            SetPixel(destX + left + column, destY + bottom + row, {p[0], p[1], p[2], p[3]});
        }
    }
    _dirty = true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    // PNG rows go from the top; R8 images are written as grey.
    const int width = _width;
    const int height = _height;
    const bool alpha = _format == TextureFormat::RGBA32;
    const int outBytes = alpha ? 4 : 3;
    std::vector<std::uint8_t> flipped(static_cast<std::size_t>(width) * height * outBytes);
    for (int y = 0; y < height; ++y) {
        // Row 0 is the bottom one: at height 3 it goes to output row 2, the last in the file.
        std::uint8_t* out = flipped.data() + static_cast<std::size_t>(height - 1 - y) * width * outBytes;
        for (int x = 0; x < width; ++x) {
            const auto p = GetPixel(x, y);
            const bool grey = _format == TextureFormat::R8;
            out[x * outBytes + 0] = p[0];
            out[x * outBytes + 1] = grey ? p[0] : p[1];
            out[x * outBytes + 2] = grey ? p[0] : p[2];
            if (alpha) {
                out[x * outBytes + 3] = p[3];
            }
        }
    }
    // The surface points into `flipped` instead of copying it, so the vector has to live until
    // SDL_FreeSurface.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), width, height, outBytes * 8, width * outBytes,
                                           alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
    if (surface == nullptr) {
        return {};
    }
    std::vector<std::uint8_t> png;
    SDL_RWops* stream = VectorStream::Open(png);
    // The final 1 makes SDL_image close the stream. A failed save may have written some bytes, so
    // they are cleared and an empty result means failure.
    const bool ok = stream != nullptr && IMG_SavePNG_RW(surface, stream, 1) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        png.clear();
    }
    return png;
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    // SDL gives no stream for a null pointer or a size of 0, so empty input ends here.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) {
        return false;
    }
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (loaded == nullptr) {
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return false;
    }
    // Members change from here on, after the last step that can return false, so a failed load
    // leaves the image as it was.
    _width = rgba->w;
    _height = rgba->h;
    _format = TextureFormat::RGBA32;
    _pixels.resize(static_cast<std::size_t>(_width) * _height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < _height; ++y) {
        // SDL may pad its rows, so the source steps by `pitch` while the target steps by width *
        // 4.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        std::copy_n(row, static_cast<std::size_t>(_width) * 4,
                    _pixels.data() + static_cast<std::size_t>(_height - 1 - y) * _width * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    _dirty = true;
    return true;
}

bool Texture2D::SavePNG(const std::filesystem::path& path, std::string* error) const {
    const std::vector<std::uint8_t> png = EncodeToPNG();
    if (png.empty()) {
        if (error != nullptr) {
            *error = "the image could not be encoded as PNG";
        }
        return false;
    }
    return DataFolder::WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error);
}

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::filesystem::path& path, bool srgb) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The 1 x 1 image is only a holder for LoadImage, which replaces its size and pixels but keeps
    // `srgb`. Nothing is uploaded here; that waits for Apply or NativeHandle.
    auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, srgb);
    if (!texture->LoadImage(bytes)) {
        return nullptr;
    }
    return texture;
}

} // namespace engine
