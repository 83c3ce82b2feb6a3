#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace stowly {

class PackBox;
class RemovableFurniture;
class Stuff;

/// A room's old belongings as packing handles them: the pack boxes, the items that go into them and the old
/// furniture that is carried away after. The packing stage and the house's clearing step each hold one, fill it from
/// their own part of the scene and react to its events their own way. Main thread only.
struct PackingStageContent {
    std::vector<engine::Ref<RemovableFurniture>> Removables;
    std::vector<engine::Ref<PackBox>> PackBoxes;
    std::vector<engine::Ref<Stuff>> Stuffs;

    /// The boxes and the old furniture take their shelf areas; a packed box calls `onBoxPacked` while `owner` lives.
    void OccupyShelfAreas(const engine::Component& owner, std::function<void()> onBoxPacked) const;
    /// Turns each item back to its start rotation and lets it search places that overlap no packed item, however
    /// little of it shows; a snapped item calls `onSnapped` (the item, whether to play feedback) while `owner` lives.
    void ReadyStuffForPacking(const engine::Component& owner, std::function<void(Stuff&, bool)> onSnapped) const;
    /// 1 - (items still to pack + boxes still present) / (boxes + items); 1 without either.
    float PackingProgress() const;
    /// `removed` of the old furniture's pieces, as a share of them; 1 without any.
    float RemovalProgress(int removed) const;
    /// Frees the shelf areas, stops the old furniture's taps and drops every subscription of `owner` to the boxes,
    /// the furniture and the items.
    void Release(const engine::Component& owner) const;
};

} // namespace stowly
