#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/tween/TweenId.h"
#include "game/items/extensions/AbstractStuffExtension.h"

namespace engine {
class Collider;
}

namespace stowly {

class IShelf;

/// Lets a furniture piece be placed like a large item during the furniture stage and turns it back into plain
/// furniture afterwards. In stuff mode its colliders sit on the layer "Furniture", its own shelves are hidden and only
/// its drag collider (when authored) answers touches; `SetToFurnitureMode` ends its life as an item for good.
class FurnitureStuff final : public AbstractStuffExtension {
public:
    /// Height of the idle float's first rise and of its swing, world units; durations in seconds.
    static constexpr float FloatRise = 0.5f;
    static constexpr float FloatSwing = 0.1f;
    static constexpr float FloatRiseTime = 1.0f;
    static constexpr float FloatSwingMinTime = 1.0f;
    static constexpr float FloatSwingMaxTime = 1.1f;
    /// World units around the piece that a drag searches.
    static constexpr int FurnitureSearchRadius = 10;

    static void Describe(engine::TypeBuilder<FurnitureStuff>& type);

    /// Rewrites the item's settings, weights, rays and poses for a piece of furniture.
    void Init(Stuff& baseStuff) override;
    /// The HUD shows its move hint over the piece.
    void JustShown() override;
    /// The HUD hides the move hint.
    void SnappedForTheFirstTime() override;
    /// False while some other piece's door, opened, would swing into this piece (unless door checks are off).
    bool IsBaseStuffValid() const override;

    /// Puts every collider on the layer "Furniture" (remembering the old layers) and hides the piece's shelves;
    /// the furniture stage calls it for every piece.
    void SetToStuffMode();
    /// Gives back the layers, shows the shelves on the layer "Shelf" and destroys this extension and the item: the
    /// piece is furniture from now on. Holders of the item see their `Ref` go empty at the end of the frame.
    void SetToFurnitureMode();
    /// An idle float up and down on unscaled time; a drag stops it.
    void StartFloating();
    void StopFloating();
    bool Floating() const { return _floating; }

    /// The shelves hidden in stuff mode.
    const std::vector<engine::Ref<engine::Component>>& FurnitureShelves() const { return _furnitureShelves; }

    bool Allow_Rotation0 = true;
    bool Allow_Rotation90 = true;
    /// The 90-degree pose turns +90 degrees about up instead of -90.
    bool _flip_Rotation_90 = false;

private:
    void OnDragStarted(Stuff& stuff);
    void OnDropEnded(Stuff& stuff);
    void OnSnapped(Stuff& stuff, bool withFeedback);
    void EnableColliders(bool value);
    void ReplacePoses(Stuff& stuff);
    engine::TweenId FloatId() const;

    engine::Ref<engine::Collider> _onlyDragCollider;
    std::vector<int> _furnitureCollidersLayers;
    std::vector<engine::Ref<engine::Collider>> _furnitureColliders;
    std::vector<engine::Ref<engine::Component>> _furnitureShelves;
    bool _doNotCheckDoorsOverlap = false;
    bool _floating = false;
};

} // namespace stowly
