#pragma once

#include <memory>
#include <string>

#include "engine/canvas/ISprite.h"
#include "engine/core/math/PixelRect.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/sprites/SpritePage.h"

namespace engine {

/// A picture for the interface or the world: a block of a texture page, where it is held (its pivot), which edge
/// bands keep their size when it is stretched (its 9-slice border), and how many of its pixels make one unit. A
/// sprite never changes; drawers read it from any number of places through `shared_ptr`. Interface images show it
/// directly (it is their `ISprite`).
class Sprite final : public ISprite {
public:
    /// Pixels per unit when nothing says otherwise.
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    /// A sprite over `area` of `page`. `pivot` is normalised over the area ((0, 0) bottom left, (0.5, 0.5) the
    /// centre). `border` is in pixels, as (left, bottom, right, top), each at least 0 and the opposite pairs no wider
    /// than the area. Throws `ArgumentNullError` without a page and `ArgumentOutOfRangeError` for an area outside
    /// the page or empty, a bad border, or pixels per unit not above 0.
    Sprite(std::string name, std::shared_ptr<SpritePage> page, PixelRect area, Vector2 pivot, Vector4 border,
           float pixelsPerUnit);

    /// A sprite over the whole of `page` with no border, such as a photo read back from the screen.
    static std::shared_ptr<Sprite> OverWholePage(std::string name, std::shared_ptr<SpritePage> page, Vector2 pivot,
                                                 float pixelsPerUnit = DefaultPixelsPerUnit);

    const std::string& Name() const { return _name; }
    const std::shared_ptr<SpritePage>& Page() const { return _page; }
    /// The block in the page, in pixels from the page's bottom left.
    const PixelRect& Area() const { return _area; }
    /// The same block in floats, as layout and mesh code want it.
    Rect GetRect() const;
    /// Where the sprite is held, in pixels from the block's bottom left.
    Vector2 Pivot() const;
    Vector2 NormalizedPivot() const { return _pivot; }
    /// (left, bottom, right, top) in pixels.
    Vector4 Border() const override { return _border; }
    float PixelsPerUnit() const override { return _pixelsPerUnit; }
    /// The page, as the canvas samples it.
    const ICanvasTexture* Texture() const override { return _page.get(); }
    /// The block in texels, as the canvas meshes it.
    Rect TextureRect() const override { return GetRect(); }
    /// The sprite's size in units: pixels over pixels per unit (`ISprite::Size`, through the interface, counts
    /// texels).
    Vector2 Size() const;

    /// The block's texture coordinates (uMin, vMin, uMax, vMax), v counting up from the page's bottom row.
    Vector4 OuterUv() const;
    /// The texture coordinates of the part inside the border, which a 9-slice stretches.
    Vector4 InnerUv() const;

private:
    std::string _name;
    std::shared_ptr<SpritePage> _page;
    PixelRect _area;
    Vector2 _pivot;
    Vector4 _border;
    float _pixelsPerUnit;
};

} // namespace engine
