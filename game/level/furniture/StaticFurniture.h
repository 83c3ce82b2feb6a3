#pragma once

#include <memory>

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "game/items/grid/ShelfOrientation.h"

namespace stowly {

class SnapResult;

/// A fixed object (a radiator, a built-in cupboard) that reserves the cells it covers on one floor or wall grid
/// while it is enabled. Main thread only.
class StaticFurniture final : public engine::Component {
public:
    static constexpr float SearchRadius = 0.5f; // world units

    static void Describe(engine::TypeBuilder<StaticFurniture>& type);

    /// Reserves the cells of the face `Orientation` names, on the nearest grid of that kind; nothing for None and
    /// Auto, or when a reservation is held.
    void OccupyShelfArea();
    /// Frees the reservation held; the result is kept, so that enabling again reserves the same cells.
    void FreeShelfArea();
    const std::shared_ptr<SnapResult>& Snap() const { return _snap; }

    ShelfOrientation Orientation = ShelfOrientation::Floor;

protected:
    void HandleStarted() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    bool _wasStarted = false;
    bool _reserved = false;
    std::shared_ptr<SnapResult> _snap;
};

} // namespace stowly
