/*
 * Turns an SVG path and a pixel height into a sprite, once for each pair. `Get` looks in the cache
 * and on a miss calls `Build`, which reads the drawing and its sidecar, rasterises, packs the
 * picture into the atlas and scales the metadata to match.
 */
#include "engine/render/sprites/SpriteLibrary.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/math/MathUtils.h"
#include "engine/render/sprites/SpriteMetadata.h"
#include "engine/render/sprites/SvgRasterizer.h"

namespace engine {
namespace {

constexpr std::string_view DrawingExtension = ".svg";
constexpr std::string_view SidecarExtension = ".sprite.json";

// Needs a path that ends in ".svg", which `Build` checks first: "icons/star.svg" leads to
// "icons/star.sprite.json". With no sidecar text, the default metadata applies.
SpriteMetadata ReadSidecar(const std::string& path) {
    const std::string sidecar = path.substr(0, path.size() - DrawingExtension.size()) + std::string(SidecarExtension);
    const std::optional<std::string> text = Assets::ReadText(sidecar);
    return text ? SpriteMetadata::FromContent(*ContentFile::Parse(sidecar, *text)) : SpriteMetadata{};
}

/// A border in drawing units, in raster pixels: rounded, and trimmed so that opposite sides still fit.
Vector4 ScaleBorder(const Vector4& border, float scale, int width, int height) {
    auto side = [scale](float units) { return static_cast<float>(RoundToInt(units * scale)); };
    Vector4 pixels{side(border.x), side(border.y), side(border.z), side(border.w)};
    // Rounding can push a border that fits past the raster, which the `Sprite` constructor would
    // refuse. Sides of 2.6 on a raster 5 wide round to 3 and 3, so the right one is cut to 2.
    if (pixels.x + pixels.z > static_cast<float>(width)) {
        pixels.z = static_cast<float>(width) - pixels.x;
    }
    if (pixels.y + pixels.w > static_cast<float>(height)) {
        pixels.w = static_cast<float>(height) - pixels.y;
    }
    return pixels;
}

// Compares in drawing units, before scaling; otherwise `ScaleBorder` would quietly trim a border
// that is truly too wide.
void CheckBorderFits(const std::string& path, const Vector4& border, const Vector2& size) {
    if (border.x + border.z > size.x || border.y + border.w > size.y) {
        throw ContentError(fmt::format("{}: the border ({} left, {} bottom, {} right, {} top) is wider than the "
                                       "drawing ({} x {})",
                                       path, border.x, border.y, border.z, border.w, size.x, size.y));
    }
}

} // namespace

SpriteLibrary::SpriteLibrary(int pageSize) : _atlas(pageSize) {}

SpriteLibrary& SpriteLibrary::Shared() {
    // Built on the first call, with the default page size.
    static SpriteLibrary library;
    return library;
}

std::shared_ptr<const Sprite> SpriteLibrary::Load(std::string_view path, int pixelHeight) {
    return Shared().Get(path, pixelHeight);
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view path, int pixelHeight) {
    if (pixelHeight < 1 || pixelHeight > MaxPixelHeight) {
        throw ArgumentOutOfRangeError(
            fmt::format("A sprite can't be {} pixels tall (1 to {}): {}", pixelHeight, MaxPixelHeight, path));
    }
    if (const auto found = _cache.find(std::make_pair(path, pixelHeight)); found != _cache.end()) {
        return found->second;
    }
    // The cache is filled only after `Build` returns, so a failed load leaves no entry and the
    // next call tries again.
    auto key = std::make_pair(std::string(path), pixelHeight);
    auto sprite = Build(key.first, pixelHeight);
    _cache.emplace(std::move(key), sprite);
    return sprite;
}

std::shared_ptr<const Sprite> SpriteLibrary::Build(const std::string& path, int pixelHeight) {
    if (!path.ends_with(DrawingExtension)) {
        throw ContentError(fmt::format("{}: a sprite is drawn from an .svg file", path));
    }
    const std::optional<std::string> svg = Assets::ReadText(path);
    if (!svg) {
        throw ContentError(fmt::format("{}: no such sprite", path));
    }
    const SpriteMetadata metadata = ReadSidecar(path);
    // Unsupported elements only cause a warning. As the finished sprite is cached, the warning
    // isn't repeated for the same path and height.
    for (const std::string& element : SvgRasterizer::UnsupportedElements(*svg)) {
        Log::Warning("{}: <{}> is not drawn", path, element);
    }
    Bitmap picture;
    Vector2 drawingSize;
    try {
        drawingSize = SvgRasterizer::IntrinsicSize(*svg);
        picture = SvgRasterizer::RasterizeToHeight(*svg, pixelHeight);
    } catch (const ContentError& error) {
        // The rasteriser gets only the text, so the path is added to its message here.
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
    CheckBorderFits(path, metadata.border, drawingSize);
    // Pixels per drawing unit. A drawing 24 high at 48 pixels has scale 2: a border of 3 becomes 6
    // pixels and 100 pixels per unit become 200, so the height stays 0.24 units.
    const float scale = static_cast<float>(pixelHeight) / drawingSize.y;
    const Vector4 border = ScaleBorder(metadata.border, scale, picture.Width(), picture.Height());
    // Comes after the drawing and border checks because the atlas can't take a picture back out.
    SpriteAtlas::Placement placement = _atlas.Add(picture);
    return std::make_shared<const Sprite>(std::filesystem::path(path).stem().string(), std::move(placement.page),
                                          placement.area, metadata.pivot, border, metadata.pixelsPerUnit * scale);
}

} // namespace engine
