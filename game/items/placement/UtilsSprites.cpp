// The sprite helper of `Utils`, kept apart from the screen helpers: the sprite headers and the screen's own declare
// pixel rectangles of their own.
#include <optional>

#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpritePage.h"
#include "game/items/placement/Utils.h"

namespace stowly {

std::shared_ptr<engine::Sprite> Utils::CreateNewSprite(const std::filesystem::path& filePath, float pixelsPerUnit) {
    std::optional<engine::Bitmap> bitmap = engine::Bitmap::LoadPng(filePath);
    if (!bitmap) {
        return nullptr;
    }
    auto page = std::make_shared<engine::SpritePage>(std::move(*bitmap));
    return engine::Sprite::OverWholePage(filePath.stem().string(), std::move(page), {0.0f, 0.0f}, pixelsPerUnit);
}

} // namespace stowly
