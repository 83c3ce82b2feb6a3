/*
 * On each enabling, activates one of two icon objects and deactivates the other, as the settings
 * say. A settings change made while enabled shows only at the next enabling.
 */
#include "game/screens/controls/RewardedVideoIconSelector.h"

#include "engine/canvas/Image.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/records/GameSettings.h"

namespace stowly {

void RewardedVideoIconSelector::Describe(engine::TypeBuilder<RewardedVideoIconSelector>& type) {
    type.Field("_normalImage", &RewardedVideoIconSelector::_normalImage);
    type.Field("_watchAdImage", &RewardedVideoIconSelector::_watchAdImage);
}

void RewardedVideoIconSelector::HandleEnabled() {
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    // Without settings the watch-ad icon is the default. Either image may be unset; the other is
    // still switched.
    const bool watchAd = settings == nullptr || settings->ShowWatchAdIcon();
    if (_watchAdImage) {
        _watchAdImage->GetSceneObject().SetActive(watchAd);
    }
    if (_normalImage) {
        _normalImage->GetSceneObject().SetActive(!watchAd);
    }
}

} // namespace stowly
