#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteAtlas.h"

namespace engine {

/// The game's sprites, drawn from SVG files under the assets folder at the pixel height a caller needs and packed
/// into shared atlas pages. A sidecar "NAME.sprite.json" beside "NAME.svg" may give a 9-slice border, a pivot and
/// pixels per unit in the drawing's units (see `SpriteMetadata`); they are scaled with the raster, so a sprite has
/// the same size in units and the same border in units at every height. Main thread only.
class SpriteLibrary {
public:
    /// The tallest raster a caller may ask for.
    static constexpr int MaxPixelHeight = 2048;

    explicit SpriteLibrary(int pageSize = SpriteAtlas::DefaultPageSize);

    /// The sprite of the drawing at `path` under the assets folder ("sprites/icons/star.svg"), `pixelHeight`
    /// pixels tall; the same sprite for the same path and height every time. A path that leaves the assets folder
    /// or a height outside 1 to `MaxPixelHeight` throws `ArgumentOutOfRangeError`; a missing or broken drawing or
    /// sidecar throws `ContentError` naming the file.
    std::shared_ptr<const Sprite> Get(std::string_view path, int pixelHeight);

    /// `Get` on the process's shared library, the one the game draws from.
    static std::shared_ptr<const Sprite> Load(std::string_view path, int pixelHeight);
    static SpriteLibrary& Shared();

    /// The pages that hold the sprites, for the renderer to upload.
    const std::vector<std::shared_ptr<SpritePage>>& Pages() const { return _atlas.Pages(); }
    /// How many (path, height) pairs have been drawn.
    std::size_t CachedCount() const { return _cache.size(); }

private:
    /// Orders (path, height) keys, and finds a stored one from a viewed path without making a string of it.
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<std::string_view, int>(a.first, a.second) <
                   std::pair<std::string_view, int>(b.first, b.second);
        }
    };

    std::shared_ptr<const Sprite> Build(const std::string& path, int pixelHeight);

    SpriteAtlas _atlas;
    std::map<std::pair<std::string, int>, std::shared_ptr<const Sprite>, KeyLess> _cache;
};

} // namespace engine
