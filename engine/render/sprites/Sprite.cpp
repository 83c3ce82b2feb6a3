/*
 * Checks a sprite's block, border and scale once, at construction, and derives its sizes and
 * texture coordinates from them on demand. The constructor guarantees a page and a block inside
 * it, so the methods below use `_page` and divide by its size or by `_pixelsPerUnit` without
 * checking again.
 */
#include "engine/render/sprites/Sprite.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// A NaN side fails too, since its comparisons are false. Opposite sides may meet exactly, which
// leaves no middle part.
bool IsBorderValid(const Vector4& border, const PixelRect& area) {
    const bool positive = border.x >= 0.0f && border.y >= 0.0f && border.z >= 0.0f && border.w >= 0.0f;
    return positive && border.x + border.z <= static_cast<float>(area.width) &&
           border.y + border.w <= static_cast<float>(area.height);
}

} // namespace

Sprite::Sprite(std::string name, std::shared_ptr<SpritePage> page, PixelRect area, Vector2 pivot, Vector4 border,
               float pixelsPerUnit)
    : _name(std::move(name)), _page(std::move(page)), _area(area), _pivot(pivot), _border(border),
      _pixelsPerUnit(pixelsPerUnit) {
    // The parameters `name` and `page` have been moved from by now, so the checks and messages use
    // the members. This check comes first because the next one reads the page's size.
    if (!_page) {
        throw ArgumentNullError("page");
    }
    if (area.IsEmpty() || !PixelRect{0, 0, _page->Width(), _page->Height()}.Contains(area)) {
        throw ArgumentOutOfRangeError(fmt::format("Sprite '{}': the block {} x {} at ({}, {}) is not inside its page.",
                                                  _name, area.width, area.height, area.x, area.y));
    }
    if (!IsBorderValid(border, area)) {
        throw ArgumentOutOfRangeError(fmt::format("Sprite '{}': the border ({}, {}, {}, {}) does not fit its block.",
                                                  _name, border.x, border.y, border.z, border.w));
    }
    // Written as a negated comparison so that NaN is refused as well; `isfinite` then refuses
    // infinity.
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        throw ArgumentOutOfRangeError(fmt::format("Sprite '{}': pixels per unit must be above 0.", _name));
    }
}

std::shared_ptr<Sprite> Sprite::OverWholePage(std::string name, std::shared_ptr<SpritePage> page, Vector2 pivot,
                                              float pixelsPerUnit) {
    if (!page) {
        throw ArgumentNullError("page");
    }
    // Read before the call below, which moves `page` away.
    const PixelRect whole{0, 0, page->Width(), page->Height()};
    return std::make_shared<Sprite>(std::move(name), std::move(page), whole, pivot, Vector4{}, pixelsPerUnit);
}

Rect Sprite::GetRect() const {
    return {static_cast<float>(_area.x), static_cast<float>(_area.y), static_cast<float>(_area.width),
            static_cast<float>(_area.height)};
}

// Scales the normalised pivot to pixels: (0.5, 0.5) on a 64 x 32 block gives (32, 16).
Vector2 Sprite::Pivot() const {
    return Vector2::Scale(_pivot, GetRect().Size());
}

Vector2 Sprite::Size() const {
    return GetRect().Size() / _pixelsPerUnit;
}

// These are the block's outer edges, not texel centres: on a page 1024 wide, a block 64 wide at x
// = 2 runs from 2/1024 to 66/1024.
Vector4 Sprite::OuterUv() const {
    const auto width = static_cast<float>(_page->Width());
    const auto height = static_cast<float>(_page->Height());
    return {static_cast<float>(_area.x) / width, static_cast<float>(_area.y) / height,
            static_cast<float>(_area.XMax()) / width, static_cast<float>(_area.YMax()) / height};
}

// Moves each outer edge inwards by its border: with 8 pixels left and right, 2/1024 to 66/1024
// becomes 10/1024 to 58/1024. Without a border it equals `OuterUv`.
Vector4 Sprite::InnerUv() const {
    const auto width = static_cast<float>(_page->Width());
    const auto height = static_cast<float>(_page->Height());
    return {(static_cast<float>(_area.x) + _border.x) / width, (static_cast<float>(_area.y) + _border.y) / height,
            (static_cast<float>(_area.XMax()) - _border.z) / width,
            (static_cast<float>(_area.YMax()) - _border.w) / height};
}

} // namespace engine
