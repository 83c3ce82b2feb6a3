#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

class AbstractTargetPlace;
class Room;
class Stuff;

/// Where an item belongs: its allowed and its forbidden places, as the level designer listed them. Missing entries
/// (deleted objects) are skipped everywhere.
class StuffTargetPlaces final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StuffTargetPlaces>& type);

    const std::vector<engine::Ref<AbstractTargetPlace>>& Shelves() const { return shelves; }
    const std::vector<engine::Ref<AbstractTargetPlace>>& ForbiddenShelves() const { return forbiddenShelves; }
    /// Replaces the forbidden list, as scene files author it.
    void SetForbiddenShelves(std::vector<engine::Ref<AbstractTargetPlace>> places);

    /// Whether the item is on a valid place there. An allowed place (or a place one of them contains) is always
    /// valid; otherwise a wall item needs a wall shelf; without a forbidden list only an item with no allowed list
    /// is valid; with one, every place that is not forbidden (nor contained in a forbidden one) is.
    bool IsValidPlace(const AbstractTargetPlace& place, const Stuff& stuff) const;

    /// The target room of the first present allowed place; null when there is none.
    Room* DetermineTargetRoom() const;
    /// Whether some allowed place lies in `room`.
    bool IsValidRoomForStuff(const Room& room) const;

    /// Appends the place unless the list already holds it.
    void AddTargetShelf(AbstractTargetPlace& place);
    void AddTargetShelves(const std::vector<AbstractTargetPlace*>& places);

private:
    static bool MatchesAny(const std::vector<engine::Ref<AbstractTargetPlace>>& list, const AbstractTargetPlace& place);
    static bool HasPresentEntry(const std::vector<engine::Ref<AbstractTargetPlace>>& list);

    std::vector<engine::Ref<AbstractTargetPlace>> shelves;
    std::vector<engine::Ref<AbstractTargetPlace>> forbiddenShelves;
};

} // namespace stowly
