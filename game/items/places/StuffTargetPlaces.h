#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

class AbstractTargetPlace;
class Room;
class SnapResult;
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

    /// Some free place for the item among its allowed places, or, without any, among every valid place of the
    /// current level (active objects, scene order); the candidates are shuffled first (the allowed list itself is
    /// reordered). With `allowNotFreeSpace`, a second pass accepts occupied cells. `activeRoom` is not used. None
    /// when nothing is found.
    std::shared_ptr<SnapResult> FindValidSnap(Stuff& stuff, Room* activeRoom, bool checkVisibility,
                                              bool allowNotFreeSpace);
    /// The fallback target of a hint: the first shuffled candidate that is active and suits the item, else a random
    /// candidate (active or not); null without candidates.
    AbstractTargetPlace* GetRandomValidSuitableShelf(Stuff& stuff);

    /// Appends the place unless the list already holds it.
    void AddTargetShelf(AbstractTargetPlace& place);
    void AddTargetShelves(const std::vector<AbstractTargetPlace*>& places);
    /// Whether some allowed place lives on the same object as some element of `places`.
    bool ContainsAnyFromList(const std::vector<AbstractTargetPlace*>& places) const;
    /// Keeps, in order, only the allowed places that live on the object of some element of `exceptList`.
    void RemoveAllExcept(const std::vector<AbstractTargetPlace*>& exceptList);

    /// The places a search without an allowed list walks: every active target place below the current level that
    /// is valid for the item, in scene order; outside a level, those of the item's own scene.
    std::vector<engine::Ref<AbstractTargetPlace>> CollectValidLevelPlaces(const Stuff& stuff) const;

private:
    std::vector<engine::Ref<AbstractTargetPlace>>* Candidates(const Stuff& stuff,
                                                              std::vector<engine::Ref<AbstractTargetPlace>>& scratch);
    static bool MatchesAny(const std::vector<engine::Ref<AbstractTargetPlace>>& list, const AbstractTargetPlace& place);
    static bool HasPresentEntry(const std::vector<engine::Ref<AbstractTargetPlace>>& list);

    std::vector<engine::Ref<AbstractTargetPlace>> shelves;
    std::vector<engine::Ref<AbstractTargetPlace>> forbiddenShelves;
};

} // namespace stowly
