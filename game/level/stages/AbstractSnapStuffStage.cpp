/*
 * Gives the snapping stages their snap counting, validity marking, invalid badge and hints. Badge
 * and hint share one pattern: filter the items, then pick one in a single scan over rounded
 * values. For a hint, ShowBestStuffHint collects the candidates, ShowBestFromPossibleHints picks
 * one, and ShowHintForStuff finds its place and draws the line. The snap counter is the only state
 * meant to last from one call to the next.
 */
#include "game/level/stages/AbstractSnapStuffStage.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/cameras/RoomCamera.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/IShelf.h"
#include "game/items/places/StuffHint.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/level/Level.h"
#include "game/level/LevelServices.h"
#include "game/records/GameSettings.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/screens/hud/RoomButton.h"
#include "ui/services/ads/IAdsService.h"

namespace stowly {
namespace {

constexpr const char* StuffHintTemplate = "StuffHint";
// Distances and times are compared in hundredths, so that values closer than 0.005 count as equal.
constexpr float OrderResolution = 100.0f;

int RoundedDifference(float a, float b) {
    return static_cast<int>(std::nearbyint(a * OrderResolution - b * OrderResolution));
}

// The item that should come first among `items` by `before`; the first of equals. A scan rather than a sort: the
// rounded comparison is no strict weak order.
template <class Before>
std::size_t IndexOfBest(const std::vector<Stuff*>& items, Before before) {
    // An empty list would also give 0, so callers must rule that out before they index with the
    // result.
    std::size_t best = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (before(*items[i], *items[best])) {
            best = i;
        }
    }
    return best;
}

} // namespace

void AbstractSnapStuffStage::Describe(engine::TypeBuilder<AbstractSnapStuffStage>& type) {
    type.Base<AbstractStage>();
}

void AbstractSnapStuffStage::PlaySnapInterstitialIfNeeded(std::string_view placement) {
    // With a minimum of 3 the first two snaps return early and the third asks for the ad. The
    // counter restarts even when no ads service is there, so missed requests do not pile up.
    _snapsCounter += 1;
    const auto settings = GameSettings::Instance();
    const int minimum =
        settings != nullptr ? settings->MinimumSnapsBeforeAds() : GameSettings().MinimumSnapsBeforeAds();
    if (_snapsCounter < minimum) {
        return;
    }
    if (quillora::ads::IAdsService* ads = LevelServices::Ads()) {
        ads->ShowInterstitial(placement, {});
    }
    _snapsCounter = 0;
}

bool AbstractSnapStuffStage::ValidateVisibleStuff(const std::vector<Stuff*>& stuffs, bool showInvalidOutline) {
    bool result = true;
    // The loop goes on after the first misplaced item, since every active item needs its look
    // refreshed. A list without active items counts as valid.
    for (Stuff* stuff : stuffs) {
        if (!stuff->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        if (stuff->CalculateIsOnValidPlace()) {
            stuff->ShowAsValid();
            continue;
        }
        result = false;
        if (showInvalidOutline && stuff->InvalidStateCanBeShown()) {
            stuff->ShowAsInvalid();
        }
    }
    return result;
}

void AbstractSnapStuffStage::ShowTutorialsIfNeeded(const std::vector<Box*>& boxes) {
    if (AllBoxesAreClosed(boxes)) {
        TutorialsShouldBeShown();
    }
}

void AbstractSnapStuffStage::ShowInvalidStuffBadgeIfNeeded(Stuff* snappedStuff, const std::vector<Stuff*>& allStuff) {
    // The item just snapped takes precedence over nearer ones and is not tested for being on
    // camera; the search through all items runs only when it is null or well placed.
    Stuff* target = snappedStuff != nullptr && !snappedStuff->IsOnValidPlace() ? snappedStuff
                                                                               : FindBestStuffForInvalidBadge(allStuff);
    ShowInvalidStuffBadge(target);
}

void AbstractSnapStuffStage::ShowInvalidStuffBadge(Stuff* stuff) {
    if (stuff == nullptr) {
        return;
    }
    if (GameHudManager* hud = GameHudManager::Instance()) {
        hud->ShowInvalidStuffBadge(*stuff);
    }
}

Stuff* AbstractSnapStuffStage::FindBestStuffForInvalidBadge(const std::vector<Stuff*>& stuffs) {
    _possibleInvalidBadgeStuff.clear();
    for (Stuff* stuff : stuffs) {
        if (!stuff->IsOnValidPlace() && stuff->IsVisibleByAnyCamera()) {
            _possibleInvalidBadgeStuff.push_back(stuff);
        }
    }
    if (_possibleInvalidBadgeStuff.empty()) {
        return nullptr;
    }
    engine::Vector3 checkPoint;
    Level* level = GetLevel();
    RoomCamera* roomCamera = level != nullptr ? level->GetRoomCamera() : nullptr;
    if (const engine::Camera* camera = roomCamera != nullptr ? roomCamera->RealCamera() : nullptr) {
        // The camera's own position stands in when the ray through the middle of the screen hits
        // nothing. Triggers count as hits, so the point may lie on one.
        checkPoint = camera->GetTransform().Position();
        const engine::Vector2 middle{camera->PixelWidth() * 0.5f, camera->PixelHeight() * 0.5f};
        if (const auto hit =
                engine::Physics::Raycast(camera->ScreenPointToRay(middle), engine::Physics::Unlimited,
                                         engine::Physics::AllLayers, engine::QueryTriggerInteraction::Collide)) {
            checkPoint = hit->point;
        }
    }
    const auto distance = [&checkPoint](const Stuff& stuff) {
        // The distance stays squared, which keeps the order without a root; the rounding to
        // hundredths therefore applies to squared units.
        return (stuff.GetTransform().Position() - checkPoint).SqrMagnitude();
    };
    const std::size_t best = IndexOfBest(_possibleInvalidBadgeStuff, [&](const Stuff& a, const Stuff& b) {
        return RoundedDifference(distance(a), distance(b)) < 0;
    });
    Stuff* found = _possibleInvalidBadgeStuff[best];
    // Emptied again so that no item pointers remain in the member after the call.
    _possibleInvalidBadgeStuff.clear();
    return found;
}

std::vector<Stuff*> AbstractSnapStuffStage::CollectPossibleHintStuff(const std::vector<Stuff*>& stuffs) const {
    std::vector<Stuff*> candidates;
    for (Stuff* stuff : stuffs) {
        const auto& snap = stuff->CurrentSnap();
        // A candidate must be misplaced, have no hint showing and still be snapped to an existing
        // shelf. The next test narrows this to shelves whose object is also a target place.
        if (stuff->IsOnValidPlace() || stuff->HintIsShownRightNow() || snap == nullptr || !snap->shelf) {
            continue;
        }
        if (snap->shelf->GetTransform().GetSceneObject().GetComponent<AbstractTargetPlace>() != nullptr) {
            candidates.push_back(stuff);
        }
    }
    return candidates;
}

Stuff* AbstractSnapStuffStage::ShowBestStuffHint(const std::vector<Stuff*>& stuffs) {
    if (!CanShowHint()) {
        return nullptr;
    }
    std::vector<Stuff*> candidates = CollectPossibleHintStuff(stuffs);
    return ShowBestFromPossibleHints(candidates);
}

Stuff* AbstractSnapStuffStage::ShowBestFromPossibleHints(std::vector<Stuff*>& possibleHints) {
    // CanShowHint is asked here as well because a stage may call this with a list of its own,
    // without going through ShowBestStuffHint.
    if (!CanShowHint() || possibleHints.empty()) {
        return nullptr;
    }
    Level* level = GetLevel();
    const Room* activeRoom = level != nullptr ? level->ActiveRoom() : nullptr;
    const auto before = [activeRoom](const Stuff& a, const Stuff& b) {
        // The room decides only between two items that were never dropped. Otherwise the later
        // drop wins: among times 0, 17.0 and 42.3 the item with 42.3 is chosen, whatever its room.
        if (a.LastSnapTime() <= 0 && b.LastSnapTime() <= 0) {
            const bool aHere = a.GetRoom() == activeRoom;
            const bool bHere = b.GetRoom() == activeRoom;
            if (aHere != bHere) {
                return aHere;
            }
        }
        return RoundedDifference(b.LastSnapTime(), a.LastSnapTime()) < 0;
    };
    // Only the best item is moved, by trading places with the front one; the rest of the caller's
    // list is not put in order.
    std::swap(possibleHints.front(), possibleHints[IndexOfBest(possibleHints, before)]);
    Stuff& chosen = *possibleHints.front();
    ShowHintForStuff(chosen, true);
    if (const auto feedbacks = FeedbacksLibrary::Instance()) {
        feedbacks->UseHint().Play(nullptr, true);
    }
    return &chosen;
}

void AbstractSnapStuffStage::ShowHintForStuff(Stuff& hintStuff, bool moveCameraToStuff) {
    Level* level = GetLevel();
    StuffTargetPlaces* places = hintStuff.TargetPlaces();
    if (level == nullptr || places == nullptr) {
        return;
    }
    // This search uses the room active now, so it has to come before ShowRoom below, which may
    // change the active room.
    std::shared_ptr<SnapResult> snap = places->FindValidSnap(hintStuff, level->ActiveRoom(), false, true);
    AbstractTargetPlace* target = nullptr;
    if (snap != nullptr && snap->shelf) {
        target = snap->shelf->GetTransform().GetSceneObject().GetComponent<AbstractTargetPlace>();
    }
    if (target == nullptr) {
        // The snap is dropped together with its shelf, so the hint never gets a snap that belongs
        // to a different place than the target chosen next.
        snap = nullptr;
        target = places->GetRandomValidSuitableShelf(hintStuff);
    }
    if (target == nullptr) {
        return;
    }
    // The item's room comes first, so that the camera is moved to the item with its room already
    // showing.
    if (Room* room = hintStuff.GetRoom(); room != nullptr && room != level->ActiveRoom()) {
        level->ShowRoom(*room);
    }
    if (moveCameraToStuff) {
        level->MakeStuffVisibleOnCamera(hintStuff);
    }
    const auto hintTemplate = engine::Resources::LoadTemplate(StuffHintTemplate);
    if (hintTemplate == nullptr) {
        return;
    }
    engine::SceneObject& copy = hintTemplate->Instantiate(&level->GetSceneObject());
    if (StuffHint* hint = copy.GetComponent<StuffHint>()) {
        Room* targetRoom = target->GetRoom();
        // The snap is null here when the target came from the random choice, and the button is
        // null when the target has no room.
        hint->ShowHint(hintStuff, *target, snap.get(),
                       targetRoom != nullptr ? level->FindRoomButton(*targetRoom) : nullptr);
    }
}

} // namespace stowly
