#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/gifts/GiftsScreen.h"
#include "tools/drive/TouchPlayer.h"

namespace nookwise::drive {

bool TouchPlayer::TapGiftsScreenButton() {
    for (engine::Scene* scene : engine::Scenes::All()) {
        std::vector<stowly::GiftsScreen*> screens;
        scene->FindComponents<stowly::GiftsScreen>(screens);
        for (stowly::GiftsScreen* screen : screens) {
            // While the box opens and the reel spins the screen takes no touch; the player waits for it.
            if (!screen->IsActiveAndEnabled() || !screen->Interactable() || screen->IsClosing()) {
                continue;
            }
            if (TapPlainButtonUnder(screen->GetSceneObject())) {
                return true;
            }
            _lastDoing = "waiting for a button on the gift-box screen";
        }
    }
    return false;
}

} // namespace nookwise::drive
