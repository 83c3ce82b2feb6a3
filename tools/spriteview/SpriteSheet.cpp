/*
 * Arranges sprites on a grid for viewing. Adding a sprite copies its pixels out of its page at
 * once, plain or stretched to a size, and `Place` gives the copy a run of cells; `Compose` then
 * paints all the copies over the background and can be called at any point. Pictures keep the
 * order in which they were added, from left to right, with the first row at the highest y.
 */
#include "tools/spriteview/SpriteSheet.h"

namespace tools {
namespace {

using engine::Bitmap;
using engine::Color32;

constexpr int Margin = 8;

Bitmap Cut(const engine::Sprite& sprite) {
    const engine::PixelRect area = sprite.Area();
    const Bitmap& page = sprite.Page()->GetBitmap();
    Bitmap cut(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            cut.SetPixel(x, y, page.GetPixel(area.x + x, area.y + y));
        }
    }
    return cut;
}

/// Maps an output coordinate to a source one so that the two border bands keep their size and the middle stretches.
int SliceSource(int out, int outSize, int low, int high, int sourceSize) {
    if (out < low) {
        return out;
    }
    if (out >= outSize - high) {
        // Counts back from the far edge: with a source of 30, an output of 100 and borders of 10,
        // output 95 reads source 25.
        return sourceSize - (outSize - out);
    }
    // If the borders leave no middle, a size of 1 makes all of the stretched part read the pixel
    // at `low`. In the example above, output 50 reads 10 + 40 * 10 / 80 = 15.
    const int middle = std::max(1, sourceSize - low - high);
    const int outMiddle = std::max(1, outSize - low - high);
    return low + (out - low) * middle / outMiddle;
}

// The result is opaque whatever the inputs. Adding 127 before the division rounds to the nearest
// step instead of down.
Color32 Over(Color32 top, Color32 bottom) {
    const int a = top.a;
    auto mix = [a](int t, int b) { return static_cast<std::uint8_t>((t * a + b * (255 - a) + 127) / 255); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
}

} // namespace

SpriteSheet::SpriteSheet(int columns, int cellSize, Color32 background)
    : _columns(columns), _cellSize(cellSize), _background(background) {}

void SpriteSheet::Place(Bitmap picture) {
    // Cells of 64 with a margin of 8 give a picture 100 wide 108 / 72 + 1 = 2 cells. The limit
    // lets a picture wider than the sheet still take a full row.
    const int span = std::min(_columns, (picture.Width() + Margin) / (_cellSize + Margin) + 1);
    // A run is never split: if it does not fit, the rest of the row stays empty.
    if (_column + span > _columns) {
        _column = 0;
        ++_row;
    }
    _placed.push_back({std::move(picture), _column, _row, span});
    _column += span;
}

void SpriteSheet::AddPlain(const engine::Sprite& sprite) {
    Place(Cut(sprite));
}

void SpriteSheet::AddSliced(const engine::Sprite& sprite, int width, int height) {
    const Bitmap source = Cut(sprite);
    const engine::Vector4 border = sprite.Border();
    Bitmap sliced(width, height);
    for (int y = 0; y < height; ++y) {
        // The border's y and w are the bands at low and high y; x and z are those at low and high
        // x.
        const int sy = SliceSource(y, height, static_cast<int>(border.y), static_cast<int>(border.w), source.Height());
        for (int x = 0; x < width; ++x) {
            const int sx =
                SliceSource(x, width, static_cast<int>(border.x), static_cast<int>(border.z), source.Width());
            sliced.SetPixel(x, y, source.GetPixel(sx, sy));
        }
    }
    Place(std::move(sliced));
}

Bitmap SpriteSheet::Compose() const {
    // Rows only ever grow, so the last picture has the highest one. An empty sheet still gets one
    // row.
    const int rows = _placed.empty() ? 1 : _placed.back().row + 1;
    const int pitch = _cellSize + Margin;
    Bitmap sheet(_columns * pitch + Margin, rows * pitch + Margin);
    for (int y = 0; y < sheet.Height(); ++y) {
        for (int x = 0; x < sheet.Width(); ++x) {
            sheet.SetPixel(x, y, _background);
        }
    }
    for (const Placed& placed : _placed) {
        // Centres the picture in its run: 2 cells of pitch 72 leave 136 without the last margin,
        // so a picture 100 wide gets 18 on either side.
        const int left = Margin + placed.column * pitch + (placed.span * pitch - Margin - placed.picture.Width()) / 2;
        const int top = sheet.Height() - Margin - placed.row * pitch;
        const int bottom = top - _cellSize + (_cellSize - placed.picture.Height()) / 2;
        for (int y = 0; y < placed.picture.Height(); ++y) {
            for (int x = 0; x < placed.picture.Width(); ++x) {
                const Color32 under = sheet.GetPixel(left + x, bottom + y);
                sheet.SetPixel(left + x, bottom + y, Over(placed.picture.GetPixel(x, y), under));
            }
        }
    }
    return sheet;
}

} // namespace tools
