#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Template;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

class GiftsScreenItem;

/// The gift screen's reel: a strip of item cells that wraps around, about half of them on each side of the current
/// one, scrolled by an offset in interface units. A spin runs the strip thirty cells up to its stop and slows down.
/// Main thread only.
class GiftsScreenItemsReel final : public engine::Component {
public:
    /// Cells passed before the stop in a spin.
    static constexpr int SpinCells = 30;
    /// Seconds of the spin and of the rest after it.
    static constexpr float SpinDuration = 4.0f;
    static constexpr float SpinRest = 0.3f;
    /// Seconds between reel clicks, and the delay of the first.
    static constexpr float ClickInterval = 0.15f;
    static constexpr float ClickDelay = 0.05f;

    /// Stored as "_content", "_cellSize", "_spacing"; the run-time state is not stored.
    static void Describe(engine::TypeBuilder<GiftsScreenItemsReel>& type);

    const std::vector<engine::Ref<GiftsScreenItem>>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    /// A cell's width, with the spacing when asked.
    float GetCellWidth(bool withSpacing) const;
    float Offset() const { return _offset; }
    /// The cell the spin stops on next; -1 for a random one.
    int PredefinedItemIndex() const { return _predefinedItemIndex; }

    /// Replaces the cells by one per template, in order, and remembers the stop (-1 for a random one).
    void Initialize(std::span<const engine::Template* const> stuff, int predefinedItemIndex);
    /// Appends a cell showing a copy of the item template.
    void AddItem(const engine::Template& stuff);
    /// Places the cells around the current one for the offset.
    void AlignItems();
    /// The cell at the offset; null for an empty reel.
    GiftsScreenItem* GetCurrentItem() const;
    /// Takes the cell out of the reel and destroys it.
    void RemoveItem(GiftsScreenItem& item);
    /// Takes the cell out of the reel and leaves it where it is.
    void DetachItem(GiftsScreenItem& item);
    /// Destroys every cell.
    void Clear();
    /// Moves the offset to `value` over `duration` real seconds (OutSine), re-aligning at each step.
    engine::Tween DoOffset(float value, float duration);
    /// Spins to the stop: the predefined cell once, else a random one. The returned tween ends 0.3 s after the stop,
    /// when the stop cell is the current one at x = 0. Its index is kept as a whole number, since the offset may
    /// land a hair short of it.
    engine::Tween Spin();
    /// The stop of the last spin; -1 before any.
    int StopIndex() const { return _stopIndex; }
    /// Clicks that slow down with a spin of `spinDuration` seconds, starting after `delay`.
    engine::Tween SpinSfx(float spinDuration, float delay);

    /// Sets the offset and re-aligns.
    void SetOffset(float offset);

protected:
    void HandleDestroyed() override;

private:
    engine::Ref<engine::RectTransform> _content;
    engine::Vector2 _cellSize{300.0f, 300.0f};
    float _spacing = 0.0f;
    std::vector<engine::Ref<GiftsScreenItem>> _items;
    float _offset = 0.0f;
    int _predefinedItemIndex = -1;
    int _stopIndex = -1;
};

} // namespace stowly
