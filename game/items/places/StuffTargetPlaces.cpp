/*
 * Decides which places suit an item and searches them for a snap or a hint target. `IsValidPlace`
 * holds the rule, built on the allowed and forbidden lists; both searches take their candidates
 * from `Candidates`, which hands out the allowed list itself or, when that is empty, the places of
 * the level or scene filtered by that same rule. The remaining methods edit or query the allowed
 * list.
 */
#include "game/items/places/StuffTargetPlaces.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/level/Level.h"
#include "toolkit/extensions/ArrayExtensions.h"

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
    // Containment is tested one way: an entry matches the places inside it, but an entry for an
    // inner place does not match the place around it.
    return std::any_of(list.begin(), list.end(), [&place](const engine::Ref<AbstractTargetPlace>& entry) {
        const AbstractTargetPlace* present = entry.Get();
        return present != nullptr && (present == &place || present->Contains(place));
    });
}

// Counts live references rather than size, so a list whose objects have all been destroyed acts as
// if nothing were listed.
bool StuffTargetPlaces::HasPresentEntry(const std::vector<engine::Ref<AbstractTargetPlace>>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const engine::Ref<AbstractTargetPlace>& entry) { return static_cast<bool>(entry); });
}

bool StuffTargetPlaces::IsValidPlace(const AbstractTargetPlace& place, const Stuff& stuff) const {
    // Has to come first: an explicit allowance overrides both the wall rule and the forbidden list
    // below.
    if (MatchesAny(shelves, place)) {
        return true;
    }
    if (stuff.ForWall && !place.IsWallShelf()) {
        return false;
    }
    if (!HasPresentEntry(forbiddenShelves)) {
        // With A allowed and nothing forbidden, B is invalid. Once C is forbidden, B becomes valid
        // through the last line although A is still the only allowed entry.
        return !HasPresentEntry(shelves);
    }
    return !MatchesAny(forbiddenShelves, place);
}

Room* StuffTargetPlaces::DetermineTargetRoom() const {
    for (const auto& entry : shelves) {
        if (entry) {
            // The first live entry settles the answer, even if its room is null; later entries are
            // not consulted.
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
    // Looks for this exact place, not for containment, so a place inside an already listed one is
    // still added.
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

bool StuffTargetPlaces::ContainsAnyFromList(const std::vector<AbstractTargetPlace*>& places) const {
    return std::any_of(shelves.begin(), shelves.end(), [&places](const engine::Ref<AbstractTargetPlace>& entry) {
        // Compares scene objects rather than components, so two different target places on one
        // object count as a match.
        return entry && std::any_of(places.begin(), places.end(), [&entry](const AbstractTargetPlace* place) {
                   return place != nullptr && &place->GetSceneObject() == &entry->GetSceneObject();
               });
    });
}

void StuffTargetPlaces::RemoveAllExcept(const std::vector<AbstractTargetPlace*>& exceptList) {
    // Destroyed entries go as well. An empty `exceptList` clears everything, since `none_of` over
    // nothing is true, and later searches then fall back to the whole level.
    std::erase_if(shelves, [&exceptList](const engine::Ref<AbstractTargetPlace>& entry) {
        return !entry || std::none_of(exceptList.begin(), exceptList.end(), [&entry](const AbstractTargetPlace* keep) {
            return keep != nullptr && &keep->GetSceneObject() == &entry->GetSceneObject();
        });
    });
}

std::vector<engine::Ref<AbstractTargetPlace>> StuffTargetPlaces::CollectValidLevelPlaces(const Stuff& stuff) const {
    std::vector<AbstractTargetPlace*> places;
    if (const Level* level = Level::Current()) {
        level->GetComponentsInChildren(places, false);
    } else if (const engine::Scene* scene = stuff.GetSceneObject().GetScene()) {
        // Outside a level (the home map) the item's own scene holds its places.
        places = Utils::FindObjectsInScene<AbstractTargetPlace>(*scene, false);
    }
    std::vector<engine::Ref<AbstractTargetPlace>> valid;
    for (AbstractTargetPlace* place : places) {
        if (IsValidPlace(*place, stuff)) {
            valid.emplace_back(place);
        }
    }
    return valid;
}

// The result points either at the member list or at the caller's `scratch`, so `scratch` must
// outlive its use, and changes made through the pointer can reach `shelves`.
std::vector<engine::Ref<AbstractTargetPlace>>*
StuffTargetPlaces::Candidates(const Stuff& stuff, std::vector<engine::Ref<AbstractTargetPlace>>& scratch) {
    if (!shelves.empty()) {
        return &shelves;
    }
    scratch = CollectValidLevelPlaces(stuff);
    return &scratch;
}

std::shared_ptr<SnapResult> StuffTargetPlaces::FindValidSnap(Stuff& stuff, [[maybe_unused]] Room* activeRoom,
                                                             bool checkVisibility, bool allowNotFreeSpace) {
    std::vector<engine::Ref<AbstractTargetPlace>> scratch;
    std::vector<engine::Ref<AbstractTargetPlace>>& candidates = *Candidates(stuff, scratch);
    // When the allowed list is in use this reorders the member, so `DetermineTargetRoom`, which
    // reads the first live entry, may answer differently afterwards.
    zorn::extensions::ArrayExtensions::Shuffle(candidates);
    // The first pass wants free cells; the second, when allowed, takes what is occupied.
    for (const bool checkFreeSpace : {true, false}) {
        // A full pass over all candidates ends before this check lets occupied cells in, so a free
        // place late in the order still beats an occupied one at the front.
        if (!checkFreeSpace && !allowNotFreeSpace) {
            break;
        }
        for (const auto& candidate : candidates) {
            AbstractTargetPlace* place = candidate.Get();
            if (place != nullptr && place->GetSceneObject().ActiveInHierarchy()) {
                if (std::shared_ptr<SnapResult> found =
                        place->FindHintSnapping(stuff, checkVisibility, checkFreeSpace)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

AbstractTargetPlace* StuffTargetPlaces::GetRandomValidSuitableShelf(Stuff& stuff) {
    std::vector<engine::Ref<AbstractTargetPlace>> scratch;
    std::vector<engine::Ref<AbstractTargetPlace>>& candidates = *Candidates(stuff, scratch);
    zorn::extensions::ArrayExtensions::Shuffle(candidates);
    for (const auto& candidate : candidates) {
        AbstractTargetPlace* place = candidate.Get();
        // Suitability is asked of the place alone, without looking for a snap, so the result may
        // have no free cells.
        if (place != nullptr && place->GetSceneObject().ActiveInHierarchy() && place->SuitableForStuff(stuff)) {
            return place;
        }
    }
    // Leaves before the random draw, which needs at least one element to index.
    if (candidates.empty()) {
        return nullptr;
    }
    const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
    // Neither activity nor suitability is checked here, and the result is null if the drawn
    // entry's object is gone.
    return candidates[static_cast<std::size_t>(index)].Get();
}

} // namespace stowly
