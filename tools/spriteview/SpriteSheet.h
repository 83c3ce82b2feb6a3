#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Color32.h"
#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/Sprite.h"

namespace tools {

/// A picture of many sprites side by side, composed on the processor the way the interface would draw them.
class SpriteSheet {
public:
    /// Cells of `cellSize` pixels, `columns` to a row, on `background`.
    SpriteSheet(int columns, int cellSize, engine::Color32 background);

    /// The sprite as drawn at its own size, centred in the next cell.
    void AddPlain(const engine::Sprite& sprite);
    /// The sprite 9-sliced to `width` x `height` pixels in the next cells (as many as it needs on its row).
    void AddSliced(const engine::Sprite& sprite, int width, int height);

    /// The sheet so far.
    engine::Bitmap Compose() const;

private:
    struct Placed {
        engine::Bitmap picture;
        int column;
        int row;
        int span;
    };

    void Place(engine::Bitmap picture);

    int _columns;
    int _cellSize;
    engine::Color32 _background;
    int _column = 0;
    int _row = 0;
    std::vector<Placed> _placed;
};

} // namespace tools
