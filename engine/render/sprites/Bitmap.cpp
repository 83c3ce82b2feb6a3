/*
 * Holds a picture as bottom-up RGBA bytes and converts it to and from image files, whose rows run
 * top-down. Both loaders hand an SDL surface to `FromSurface`, which converts it to RGBA and
 * passes it to `FromTopDownRows`, where the rows are flipped; `SavePng` flips them back. Pixel
 * access goes through `Offset`, which does no range check, so its callers clip or check first.
 * `_premultiplied` starts false and changes only in `Premultiply` and `Unpremultiply`, and `Blit`
 * relies on it to refuse mixed alpha forms.
 */
#include "engine/render/sprites/Bitmap.h"

#include <cstring>
#include <limits>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr int ChannelMax = 255;
constexpr int AlphaChannel = 3;

// Divides by 255 with shifts alone: 200 at alpha 128 gives 25600 + 128 = 25728, then (25728 + 100)
// >> 8 = 100. Alpha 255 returns the channel unchanged and alpha 0 gives 0.
std::uint8_t MultiplyChannel(std::uint8_t channel, std::uint8_t alpha) {
    // Rounded product over 255, exact for all byte pairs.
    const int product = channel * alpha + ChannelMax / 2 + 1;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

// Undoes `MultiplyChannel` as far as bytes allow: 100 at alpha 128 gives (25500 + 64) / 128 = 199,
// where the colour may have been 200. Adding half of alpha rounds to nearest.
std::uint8_t DivideChannel(std::uint8_t channel, std::uint8_t alpha) {
    if (alpha == 0) {
        return 0;
    }
    const int restored = (channel * ChannelMax + alpha / 2) / alpha;
    // A channel above its alpha, which `SetPixel` can store, would overflow the byte: 200 at alpha
    // 100 gives 510, held at 255.
    return static_cast<std::uint8_t>(std::min(restored, ChannelMax));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes ownership of `decoded`, which is freed on every path once it is not null. A null surface,
// a failed conversion and an oversized picture all come back as no bitmap.
std::optional<Bitmap> FromSurface(SDL_Surface* decoded) {
    if (decoded == nullptr) {
        return std::nullopt;
    }
    const SurfacePtr owned(decoded);
    // RGBA32 names a byte order rather than an integer layout, so the bytes run red, green, blue,
    // alpha on any processor.
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
    // Testing the size here makes a huge picture an ordinary load failure; otherwise the `Bitmap`
    // constructor would throw.
    if (!rgba || rgba->w > Bitmap::MaxSide || rgba->h > Bitmap::MaxSide) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    const auto size = static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(rgba->h);
    return Bitmap::FromTopDownRows({bytes, size}, rgba->w, rgba->h, rgba->pitch);
}

} // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height) {
    // Must come before the allocation, as a negative side cast to `size_t` would become enormous.
    // Zero is allowed and leaves no pixels.
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide) {
        throw ArgumentOutOfRangeError(fmt::format("A bitmap of {} x {} pixels is out of range.", width, height));
    }
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel, 0);
}

// The casts come before the multiplication so that it is done in `size_t`. In a bitmap 10 wide,
// (3, 2) is pixel 23, byte 92.
std::size_t Bitmap::Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) *
           BytesPerPixel;
}

Color32 Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return {0, 0, 0, 0};
    }
    const std::uint8_t* p = &_pixels[Offset(x, y)];
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    std::uint8_t* p = &_pixels[Offset(x, y)];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

void Bitmap::Premultiply() {
    // A second pass would darken the colour again: 200 at alpha 128 becomes 100, then 50.
    if (_premultiplied) {
        return;
    }
    for (std::size_t i = 0; i < _pixels.size(); i += BytesPerPixel) {
        const std::uint8_t alpha = _pixels[i + AlphaChannel];
        for (std::size_t c = 0; c < AlphaChannel; ++c) {
            _pixels[i + c] = MultiplyChannel(_pixels[i + c], alpha);
        }
    }
    _premultiplied = true;
}

// Not an exact inverse: rounding can shift a channel slightly, and colour under zero alpha is gone
// for good.
void Bitmap::Unpremultiply() {
    if (!_premultiplied) {
        return;
    }
    for (std::size_t i = 0; i < _pixels.size(); i += BytesPerPixel) {
        const std::uint8_t alpha = _pixels[i + AlphaChannel];
        for (std::size_t c = 0; c < AlphaChannel; ++c) {
            _pixels[i + c] = DivideChannel(_pixels[i + c], alpha);
        }
    }
    _premultiplied = false;
}

// Overwrites the target pixels, alpha included, without blending.
void Bitmap::Blit(const Bitmap& source, int x, int y) {
    if (source._premultiplied != _premultiplied) {
        throw InvalidOperationError("Blit between straight and premultiplied bitmaps.");
    }
    // `left` and `right` bound the source columns that land inside. A source 10 wide at x = -3 in
    // a bitmap 100 wide keeps columns 3 to 9, written to 0 to 6.
    const int left = std::max(0, -x);
    const int right = std::min(source._width, _width - x);
    // Without this return, a negative width would turn into a huge `rowBytes`.
    if (left >= right) {
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(right - left) * BytesPerPixel;
    for (int row = std::max(0, -y); row < std::min(source._height, _height - y); ++row) {
        std::memcpy(&_pixels[Offset(x + left, y + row)], &source._pixels[source.Offset(left, row)], rowBytes);
    }
}

void Bitmap::ExtrudeEdges(const PixelRect& area, int pixels) {
    if (area.IsEmpty() || pixels <= 0) {
        return;
    }
    for (int y = area.y - pixels; y < area.YMax() + pixels; ++y) {
        for (int x = area.x - pixels; x < area.XMax() + pixels; ++x) {
            // Only pixels outside `area` are written and the clamped reads stay within it, so the
            // order of the loops can't smear a copied pixel. For columns 5 to 8, column 9 takes
            // its colour from 8, and each outer corner block repeats the corner pixel.
            const bool inside = x >= area.x && x < area.XMax() && y >= area.y && y < area.YMax();
            if (!inside) {
                const int nearestX = std::clamp(x, area.x, area.XMax() - 1);
                const int nearestY = std::clamp(y, area.y, area.YMax() - 1);
                SetPixel(x, y, GetPixel(nearestX, nearestY));
            }
        }
    }
}

Bitmap Bitmap::FromTopDownRows(std::span<const std::uint8_t> rows, int width, int height, int pitch) {
    Bitmap bitmap(width, height);
    const auto rowBytes = static_cast<std::size_t>(width) * BytesPerPixel;
    // The last row need not be padded to the full pitch: 3 x 2 pixels at pitch 16 need 16 + 12 =
    // 28 bytes. Height 0 is split off because `height - 1` would be negative.
    const auto needed =
        height == 0 ? 0 : static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height - 1) + rowBytes;
    if (pitch < 0 || static_cast<std::size_t>(pitch) < rowBytes || rows.size() < needed) {
        throw ArgumentOutOfRangeError(
            fmt::format("{} bytes hold no {} x {} image of pitch {}.", rows.size(), width, height, pitch));
    }
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from =
            rows.data() + static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(pitch);
        std::memcpy(&bitmap._pixels[bitmap.Offset(0, y)], from, rowBytes);
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& path) {
    return FromSurface(IMG_Load(path.c_str()));
}

std::optional<Bitmap> Bitmap::DecodePng(std::span<const std::uint8_t> bytes) {
    // SDL takes the length as an `int`, so a longer span is refused before the cast below could
    // cut it short.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    // The stream reads the caller's bytes in place, so they must stay valid until decoding ends.
    // The 1 passed below has the image library close the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return FromSurface(IMG_Load_RW(stream, 1));
}

bool Bitmap::SavePng(const std::filesystem::path& path, std::string* error) const {
    // Converting a copy leaves this bitmap's pixels and alpha form as they were.
    Bitmap straight = *this;
    straight.Unpremultiply();
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(_width, 1), std::max(_height, 1),
                                                            BytesPerPixel * 8, SDL_PIXELFORMAT_RGBA32));
    // The surface is requested at least 1 x 1 even for an empty bitmap, so a null one means that
    // SDL failed, and the message can tell the two cases apart.
    if (!surface || IsEmpty()) {
        if (error != nullptr) {
            *error = surface ? "an empty bitmap has no picture to write" : SDL_GetError();
        }
        return false;
    }
    const auto rowBytes = static_cast<std::size_t>(_width) * BytesPerPixel;
    for (int y = 0; y < _height; ++y) {
        // Row 0, the bottom one, goes to the surface's last row. The step is the surface's own
        // pitch, which may be wider than `rowBytes`.
        auto* to = static_cast<std::uint8_t*>(surface->pixels) +
                   static_cast<std::size_t>(_height - 1 - y) * static_cast<std::size_t>(surface->pitch);
        std::memcpy(to, &straight._pixels[Offset(0, y)], rowBytes);
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        if (error != nullptr) {
            *error = IMG_GetError();
        }
        return false;
    }
    return true;
}

} // namespace engine
