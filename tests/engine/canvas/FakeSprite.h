/*
 * Supplies a texture and a sprite that consist of nothing but numbers, so image tests can choose
 * texel rectangles, borders and density without loading any pixels.
 */
#pragma once

#include "engine/canvas/ICanvasTexture.h"
#include "engine/canvas/ISprite.h"

namespace engine::testing {

/// A texture that only has a size.
class FakeTexture final : public ICanvasTexture {
public:
    FakeTexture(int width, int height) : _width(width), _height(height) {}
    int Width() const override { return _width; }
    int Height() const override { return _height; }

private:
    int _width;
    int _height;
};

/// A sprite on a part of a fake texture.
class FakeSprite final : public ISprite {
public:
    // Keeps a reference to the texture, not a copy, so the texture must outlive the sprite; a
    // temporary passed here would dangle. The defaults mean no borders and 100 texels per unit.
    FakeSprite(const FakeTexture& texture, Rect rect, Vector4 border = {}, float pixelsPerUnit = 100.0f)
        : _texture(texture), _rect(rect), _border(border), _pixelsPerUnit(pixelsPerUnit) {}
    const ICanvasTexture* Texture() const override { return &_texture; }
    Rect TextureRect() const override { return _rect; }
    Vector4 Border() const override { return _border; }
    float PixelsPerUnit() const override { return _pixelsPerUnit; }

private:
    const FakeTexture& _texture;
    Rect _rect;
    Vector4 _border;
    float _pixelsPerUnit;
};

} // namespace engine::testing
