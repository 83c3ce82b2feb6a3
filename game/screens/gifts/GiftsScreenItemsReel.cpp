/*
 * Lays out a ring of item cells around one running offset and spins it to a chosen stop. The
 * offset is the only state behind the layout: `AlignItems` places the cells from it and
 * `GetCurrentItem` reads the winner from it, both through `CurrentIndex`, so picture and result
 * agree. `Initialize` fills the reel and may fix the next stop; `Spin` then animates the offset to
 * that stop, with clicks alongside. Tweens started here share one id, which lets destruction stop
 * them together.
 */
#include "game/screens/gifts/GiftsScreenItemsReel.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/screens/gifts/GiftsScreenItem.h"

namespace stowly {
namespace {

// Offsets a rounding error away from a whole cell count as that cell, so that a stop is never read as the cell
// before it.
constexpr float WholeCellTolerance = 1e-4f;

engine::TweenId TagOf(const void* target) {
    return engine::TweenId(target);
}

// Offset measured in cells, snapped when nearly whole: at width 120 an offset of 359.999 gives
// 2.99999, returned as 3. The width must not be zero.
float CellsOf(float offset, float width) {
    const float cells = offset / width;
    const float whole = std::round(cells);
    return std::abs(cells - whole) < WholeCellTolerance ? whole : cells;
}

// Wraps in both directions, since a spin can start at a negative offset: with 9 cells, -10 leaves
// a remainder of -1, and adding 9 makes it 8. The count must be above zero.
int CurrentIndex(float offset, float width, int count) {
    return ((static_cast<int>(std::trunc(CellsOf(offset, width))) % count) + count) % count;
}

} // namespace

void GiftsScreenItemsReel::Describe(engine::TypeBuilder<GiftsScreenItemsReel>& type) {
    type.Field("_content", &GiftsScreenItemsReel::_content);
    type.Field("_cellSize", &GiftsScreenItemsReel::_cellSize);
    type.Field("_spacing", &GiftsScreenItemsReel::_spacing);
}

float GiftsScreenItemsReel::GetCellWidth(bool withSpacing) const {
    return withSpacing ? _cellSize.x + _spacing : _cellSize.x;
}

// Null entries get no cell, so `predefinedItemIndex` counts the cells built: in {A, null, B}, B is
// 1. A negative index leaves the stop to chance.
void GiftsScreenItemsReel::Initialize(std::span<const engine::Template* const> stuff, int predefinedItemIndex) {
    Clear();
    for (const engine::Template* item : stuff) {
        if (item != nullptr) {
            AddItem(*item);
        }
    }
    _predefinedItemIndex = predefinedItemIndex;
    _offset = 0.0f;
    AlignItems();
}

void GiftsScreenItemsReel::AddItem(const engine::Template& stuff) {
    engine::SceneObject* parent = _content ? &_content->GetSceneObject() : &GetSceneObject();
    engine::SceneObject& cell = parent->CreateChild("Item");
    // Both `AlignItems` and the item's fitting read this rectangle, so it has to exist and be
    // sized before they run.
    auto& rect = cell.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(_cellSize);
    auto& item = cell.AddComponent<GiftsScreenItem>();
    _items.emplace_back(item);
    // Placed before the copy is fitted, so that the fit sees the cell where it stands.
    AlignItems();
    item.Initialize(stuff);
}

void GiftsScreenItemsReel::AlignItems() {
    // Cells destroyed elsewhere leave dead references, which must go before the loops below
    // dereference them.
    std::erase_if(_items, [](const engine::Ref<GiftsScreenItem>& item) { return !item; });
    const int n = Count();
    if (n == 0) {
        return;
    }
    const float w = GetCellWidth(true);
    const int current = CurrentIndex(_offset, w, n);
    const float cells = CellsOf(_offset, w);
    // The same as fmod(-offset, w), with a whole cell giving exactly 0.
    const float currentX = -(cells - std::trunc(cells)) * w;
    // Nine cells give 5 ahead, from the current one at `currentX` to four widths right, and 4
    // behind, from four widths left to one. Cells therefore wrap from one end to the other as the
    // offset grows.
    const int ahead = (n + 1) / 2;
    const int behind = n - ahead;
    for (int k = 0; k < ahead; ++k) {
        _items[static_cast<std::size_t>((current + k) % n)]->GetRectTransform().SetAnchoredPosition(
            engine::Vector2(currentX + w * static_cast<float>(k), 0.0f));
    }
    for (int k = 0; k < behind; ++k) {
        _items[static_cast<std::size_t>((current + ahead + k) % n)]->GetRectTransform().SetAnchoredPosition(
            engine::Vector2(currentX - w * static_cast<float>(behind) + w * static_cast<float>(k), 0.0f));
    }
}

GiftsScreenItem* GiftsScreenItemsReel::GetCurrentItem() const {
    const int n = Count();
    if (n == 0) {
        return nullptr;
    }
    return _items[static_cast<std::size_t>(CurrentIndex(_offset, GetCellWidth(true), n))].Get();
}

void GiftsScreenItemsReel::RemoveItem(GiftsScreenItem& item) {
    DetachItem(item);
    engine::SceneObject::Destroy(item.GetSceneObject());
}

// Leaves the object alive for the caller and does not realign. Later cells move down one index, so
// after detaching the current cell `GetCurrentItem` gives a different one.
void GiftsScreenItemsReel::DetachItem(GiftsScreenItem& item) {
    std::erase_if(_items, [&item](const engine::Ref<GiftsScreenItem>& cell) { return cell.Get() == &item; });
}

void GiftsScreenItemsReel::Clear() {
    for (const engine::Ref<GiftsScreenItem>& item : _items) {
        if (item) {
            engine::SceneObject::Destroy(item->GetSceneObject());
        }
    }
    _items.clear();
}

void GiftsScreenItemsReel::SetOffset(float offset) {
    _offset = offset;
    AlignItems();
}

engine::Tween GiftsScreenItemsReel::DoOffset(float value, float duration) {
    // The callbacks hold a reference that can be tested, not a raw `this`, so a late call after
    // destruction does nothing.
    const engine::Ref<GiftsScreenItemsReel> self(*this);
    return engine::Tweens::To(
               *this, [self] { return self ? self->_offset : 0.0f; },
               [self](float offset) {
                   if (self) {
                       self->SetOffset(offset);
                   }
               },
               value, duration)
        .SetEase(engine::Ease::OutSine)
        .SetUnscaled(true)
        .SetId(TagOf(this));
}

engine::Tween GiftsScreenItemsReel::Spin() {
    const int n = Count();
    // A fixed stop serves one spin: it is reset to -1 here, and the next spin draws at random
    // unless `Initialize` sets another.
    if (_predefinedItemIndex >= 0) {
        _stopIndex = _predefinedItemIndex;
        _predefinedItemIndex = -1;
    } else {
        _stopIndex = n > 0 ? engine::Random::Range(0, n) : 0;
    }
    const float w = GetCellWidth(true);
    // Starts `SpinCells` cells before the stop, often at a negative offset, and travels forward so
    // the cells slide left. The jump happens at once, before the tween runs.
    SetOffset(w * static_cast<float>(_stopIndex - SpinCells));
    // Runs beside the returned sequence, so the clicks do not lengthen what the caller waits for.
    SpinSfx(SpinDuration, ClickDelay);
    const engine::Ref<GiftsScreenItemsReel> self(*this);
    engine::Sequence sequence = engine::Tweens::CreateSequence(*this);
    sequence.Append(DoOffset(w * static_cast<float>(_stopIndex), SpinDuration))
        .AppendCallback([self] {
            // The eased offset may end a hair short of the stop, which would make the cell before it current.
            if (self) {
                self->SetOffset(self->GetCellWidth(true) * static_cast<float>(self->_stopIndex));
            }
        })
        .AppendInterval(SpinRest);
    sequence.SetUnscaled(true).SetId(TagOf(this));
    return sequence;
}

engine::Tween GiftsScreenItemsReel::SpinSfx(float spinDuration, float delay) {
    // One click more than the intervals that cover the spin: 1 second at 0.25 would give 4 + 1 =
    // 5. Easing the whole sequence crowds the clicks early and spreads them out as the reel slows.
    const int clicks = static_cast<int>(std::ceil(spinDuration / ClickInterval)) + 1;
    engine::Sequence sequence = engine::Tweens::CreateSequence(*this);
    for (int i = 0; i < clicks; ++i) {
        sequence.AppendCallback([] {
            if (const auto library = FeedbacksLibrary::Instance()) {
                library->ReelClick().Play();
            }
        });
        sequence.AppendInterval(ClickInterval);
    }
    sequence.SetDelay(delay).SetEase(engine::Ease::OutSine).SetUnscaled(true).SetId(TagOf(this));
    return sequence;
}

void GiftsScreenItemsReel::HandleDestroyed() {
    engine::Tweens::Kill(TagOf(this));
}

} // namespace stowly
