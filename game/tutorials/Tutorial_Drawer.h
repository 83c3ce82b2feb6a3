#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/tutorials/framework/AbstractTutorial.h"

namespace stowly {

class Door;
class ISaveable;
class Stuff;

/// Points the tapping hand at a drawer or door to open once its item has come out of its box, and switches itself
/// off for good as soon as any door of the level changes state, even before the item is out. Its object stands
/// where the hand should tap, below the level. Main thread only.
class Tutorial_Drawer final : public AbstractTutorial {
public:
    static void Describe(engine::TypeBuilder<Tutorial_Drawer>& type);

    /// Listens for the item to come out and for every active door under the level above the tutorial; without such
    /// a level only the item is heard.
    void ShouldBeShown() override;

    /// The item the tutorial waits for; level content sets it in the scene file, code that builds a stage here.
    Stuff* TutorialStuff() const { return tutorialStuff.Get(); }
    void SetTutorialStuff(Stuff* stuff);

    /// Runs `action` after `delay` seconds of game time, unless the tutorial is switched off or destroyed first.
    void CallWithDelay(float delay, std::function<void()> action);

    /// False once a door has moved: the hand never shows again.
    bool ShouldShowTutorial() const { return _shouldShowTutorial; }
    /// The doors listened to since `ShouldBeShown`.
    const std::vector<engine::Ref<Door>>& AllDoors() const { return _allDoors; }

private:
    void OnStuffShownFromBox(Stuff& stuff);
    void OnDoorChanged(ISaveable& door);
    void UnsubscribeDoors();

    engine::Ref<Stuff> tutorialStuff;
    std::vector<engine::Ref<Door>> _allDoors;
    bool _shouldShowTutorial = true;
};

} // namespace stowly
