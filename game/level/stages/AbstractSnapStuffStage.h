#pragma once

#include <string_view>
#include <vector>

#include "game/level/stages/AbstractStage.h"

namespace stowly {

class Stuff;

/// The shared machinery of the stages in which the player drags items and snaps them: the snap-count interstitial,
/// the validation of the visible items, the choice of the item that carries the invalid badge, and the hint (which
/// misplaced item it points at and how it is shown). Main thread only.
class AbstractSnapStuffStage : public AbstractStage {
public:
    static void Describe(engine::TypeBuilder<AbstractSnapStuffStage>& type);

protected:
    /// Counts a snap; every `MinimumSnapsBeforeAds` snaps of this stage (every snap for 1 or less) asks the ads
    /// service for the interstitial `placement` and counts from 0 again.
    void PlaySnapInterstitialIfNeeded(std::string_view placement);
    /// Re-evaluates every item active in the hierarchy: valid ones are shown as valid, misplaced ones as invalid
    /// when `showInvalidOutline` and the item allows it. True when every active item stands on a valid place.
    bool ValidateVisibleStuff(const std::vector<Stuff*>& stuffs, bool showInvalidOutline);
    /// Lets the stage's tutorials decide whether to show when no box of the list is opened yet.
    void ShowTutorialsIfNeeded(const std::vector<Box*>& boxes);
    /// Puts the invalid badge on `snappedStuff` when it is given and misplaced, else on the misplaced visible item
    /// nearest to the point in the middle of the screen; nothing when there is none.
    void ShowInvalidStuffBadgeIfNeeded(Stuff* snappedStuff, const std::vector<Stuff*>& allStuff);
    /// Shows the badge on `stuff`; nothing for null.
    void ShowInvalidStuffBadge(Stuff* stuff);
    /// Points a hint at the best misplaced item snapped on a target place; null when hints are not offered now or
    /// no item qualifies.
    Stuff* ShowBestStuffHint(const std::vector<Stuff*>& stuffs);
    /// Sorts `possibleHints` (in place) and hints the first: never-dropped items of the active room first, then the
    /// most recently dropped. Null when hints are not offered now or the list is empty.
    Stuff* ShowBestFromPossibleHints(std::vector<Stuff*>& possibleHints);
    /// Draws the hint line from the item to a valid place of it (or to that place's room button), showing the
    /// item's room first and, with `moveCameraToStuff`, bringing the item on screen. Nothing without any place.
    void ShowHintForStuff(Stuff& hintStuff, bool moveCameraToStuff);

    /// The misplaced visible item nearest to the point of the room under the middle of the screen; null for none.
    Stuff* FindBestStuffForInvalidBadge(const std::vector<Stuff*>& stuffs);

private:
    std::vector<Stuff*> CollectPossibleHintStuff(const std::vector<Stuff*>& stuffs) const;

    int _snapsCounter = 0;
    std::vector<Stuff*> _possibleInvalidBadgeStuff; // reused within one call only
};

} // namespace stowly
