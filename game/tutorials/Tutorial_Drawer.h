#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/tutorials/framework/AbstractTutorial.h"

namespace stowly {

class Door;
class Stuff;

/// Points the tapping hand at a drawer or door to open once its item has come out of its box, and switches itself
/// off for good as soon as any door of the level moves. Its object stands where the hand should tap.
class Tutorial_Drawer final : public AbstractTutorial {
public:
    static void Describe(engine::TypeBuilder<Tutorial_Drawer>& type);

    void ShouldBeShown() override;

    /// Runs `action` after `delay` seconds of game time while the tutorial lives.
    void CallWithDelay(float delay, std::function<void()> action);

    bool ShouldShowTutorial() const { return _shouldShowTutorial; }

protected:
    void HandleDestroyed() override;

private:
    void OnStuffShownFromBox();
    void OnDoorChanged();
    void UnsubscribeDoors();

    engine::Ref<Stuff> tutorialStuff;
    std::vector<engine::Ref<Door>> _allDoors;
    bool _shouldShowTutorial = true;
};

} // namespace stowly
