#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/screens/hud/RoomProgressPanel.h"

namespace stowly {

class Level;
class Stuff;

/// Small services that the packing, furniture and finishes stages share: the level id for analytics, the ads, the
/// HUD progress bar, the room camera and the snap feedbacks. Main thread only.
class StageHelpers {
public:
    StageHelpers() = delete;

    /// The running level's id; empty outside a level.
    static std::string LevelId();
    /// Asks the ads service for the interstitial; nothing without one.
    static void ShowInterstitial(std::string_view placement);
    /// Starts a new progress with `icon` and shows `popup`; nothing without a HUD.
    static void StartProgress(RoomProgressPanel::Icon icon, RoomProgressPanel::Popup popup);
    /// Sets the HUD bar, animated unless `noAnimation`.
    static void SetProgress(float progress, bool noAnimation = false);
    /// Hides the HUD's complete and next buttons.
    static void HideStageButtons();
    /// The room camera fits the room in `seconds`.
    static void ZoomToRoom(Level* level, float seconds);
    /// A random snap sound with haptics, and the failure haptic first when `failed`.
    static void PlaySnapFeedback(bool failed);
    /// Analytics for a hint pointed at `hinted` in the level's active room.
    static void TrackHint(Level* level, const Stuff& hinted);

    /// The live targets of a list of handles, in order.
    template <class T>
    static std::vector<T*> Live(const std::vector<engine::Ref<T>>& refs) {
        std::vector<T*> live;
        live.reserve(refs.size());
        for (const engine::Ref<T>& ref : refs) {
            if (T* target = ref.Get()) {
                live.push_back(target);
            }
        }
        return live;
    }
};

} // namespace stowly
