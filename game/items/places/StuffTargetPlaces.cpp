#include "game/items/places/StuffTargetPlaces.h"

#include <algorithm>

#include "game/items/Stuff.h"
#include "game/items/places/AbstractTargetPlace.h"

namespace stowly {

void StuffTargetPlaces::Describe(engine::TypeBuilder<StuffTargetPlaces>& type) {
    type.Field("shelves", &StuffTargetPlaces::shelves);
    type.Field("forbiddenShelves", &StuffTargetPlaces::forbiddenShelves);
}

void StuffTargetPlaces::SetForbiddenShelves(std::vector<engine::Ref<AbstractTargetPlace>> places) {
    forbiddenShelves = std::move(places);
}

bool StuffTargetPlaces::MatchesAny(const std::vector<engine::Ref<AbstractTargetPlace>>& list,
                                   const AbstractTargetPlace& place) {
    return std::any_of(list.begin(), list.end(), [&place](const engine::Ref<AbstractTargetPlace>& entry) {
        const AbstractTargetPlace* present = entry.Get();
        return present != nullptr && (present == &place || present->Contains(place));
    });
}

bool StuffTargetPlaces::HasPresentEntry(const std::vector<engine::Ref<AbstractTargetPlace>>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const engine::Ref<AbstractTargetPlace>& entry) { return static_cast<bool>(entry); });
}

bool StuffTargetPlaces::IsValidPlace(const AbstractTargetPlace& place, const Stuff& stuff) const {
    if (MatchesAny(shelves, place)) {
        return true;
    }
    if (stuff.ForWall && !place.IsWallShelf()) {
        return false;
    }
    if (!HasPresentEntry(forbiddenShelves)) {
        return !HasPresentEntry(shelves);
    }
    return !MatchesAny(forbiddenShelves, place);
}

Room* StuffTargetPlaces::DetermineTargetRoom() const {
    for (const auto& entry : shelves) {
        if (entry) {
            return entry->GetTargetRoom();
        }
    }
    return nullptr;
}

bool StuffTargetPlaces::IsValidRoomForStuff(const Room& room) const {
    return std::any_of(shelves.begin(), shelves.end(), [&room](const engine::Ref<AbstractTargetPlace>& entry) {
        return entry && entry->GetRoom() == &room;
    });
}

void StuffTargetPlaces::AddTargetShelf(AbstractTargetPlace& place) {
    const bool held = std::any_of(shelves.begin(), shelves.end(),
                                  [&place](const engine::Ref<AbstractTargetPlace>& entry) { return entry.Is(&place); });
    if (!held) {
        shelves.emplace_back(&place);
    }
}

void StuffTargetPlaces::AddTargetShelves(const std::vector<AbstractTargetPlace*>& places) {
    for (AbstractTargetPlace* place : places) {
        if (place != nullptr) {
            AddTargetShelf(*place);
        }
    }
}

} // namespace stowly
