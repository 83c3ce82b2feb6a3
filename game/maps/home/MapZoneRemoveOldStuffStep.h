#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/level/stages/PackingStageContent.h"

namespace engine {
template <class T>
class TypeBuilder;
}
namespace stowly {
class AbstractTutorial;
class Stuff;
} // namespace stowly

namespace stowly::home {

class HomeMap;
class MapProgressBar;

/// A room's clearing before it is furnished, as one story step: the old belongings go into their pack boxes, which
/// leave, then the old furniture is tapped away. The home map starts it; the step reports completion through
/// `IsCompleted` and swaps the home's progress bar for the HUD's room bar while it runs. It keeps no record of its
/// own: the room's story progress and the items' records carry its state. Main thread only.
class MapZoneRemoveOldStuffStep final : public engine::Component {
public:
    /// Seconds between two trash pins.
    static constexpr float PinStep = 0.1f;
    static constexpr const char* SnapInterstitialPlacement = "ad_interstitial_stuff_depacking_meta";

    /// Has no stored fields.
    static void Describe(engine::TypeBuilder<MapZoneRemoveOldStuffStep>& type);

    /// Collects the boxes, items, furniture and tutorials under the step, puts the items back at their start and
    /// hides the content. Called by the room's set-up.
    void InitStep();
    /// Shows or hides the pack boxes and the items not packed into one (spelled as the map calls it).
    void SetTrashAndBoxesVisibile(bool visible);
    /// The room was cleared in an earlier visit: the step's object goes and the boxes' tape pins are freed.
    void AlreadyFinished();
    /// Shows the content, occupies the shelves, listens to the boxes, items and furniture and shows the HUD bar.
    void StartStep(HomeMap& map);
    /// Outlines the items; once every box has left, starts the old-furniture phase; true once the last piece is
    /// removed (and then `IsCompleted`).
    bool Validate(Stuff* snappedStuff);
    /// 1 − (items still to pack + boxes still present) / (boxes + items), shown on the HUD bar.
    float UpdatePackingProgress();
    /// Frees the shelves, stops listening and gives the home's bar back.
    void CleanUpAfterCompleteStep();

    bool IsCompleted() const { return _isCompleted; }
    /// True from `StartStep` until `CleanUpAfterCompleteStep`: the room's old things wait for the player.
    bool IsRunning() const { return _isRunning; }

private:
    void StartRemovablesPhase();
    void SetRoomProgressVisible(bool visible);
    void OnStuffSnapped(Stuff& stuff, bool playFeedbacks);
    void OnBoxPacked();
    void OnFurnitureRemoved();
    void PlaySnapInterstitialIfNeeded();

    PackingStageContent _content;
    bool _isCompleted = false;
    bool _isRunning = false;
    std::vector<engine::Ref<AbstractTutorial>> _tutorials;
    engine::Ref<MapProgressBar> _mapProgressControl;
    int _snapsCounter = 0;
    bool _removablesEnabled = false;
    int _removedFurnitureCount = 0;
};

} // namespace stowly::home
