#pragma once

#include <memory>

namespace engine {
class Image;
class ISprite;
} // namespace engine

namespace quillora {
class ICurrency;
}

namespace stowly {

/// The pictures of currencies on interface images: a currency names its icon's drawing, which is rasterised once
/// per height and kept by the sprite library for the run.
class CurrencyIcons {
public:
    CurrencyIcons() = delete;

    /// The height icons are rasterised at when nothing else is known, in pixels.
    static constexpr int DefaultPixelHeight = 128;

    /// The icon of `currency` at `pixelHeight`; null without a currency or icon name.
    static std::shared_ptr<const engine::ISprite> Load(const quillora::ICurrency* currency,
                                                       int pixelHeight = DefaultPixelHeight);
    /// Shows `sprite` whole on `image`, keeping its aspect; nothing without an image.
    static void Apply(engine::Image* image, const engine::ISprite* sprite);
};

} // namespace stowly
