#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/tutorials/framework/AbstractTutorial.h"

namespace stowly {

class AbstractTargetPlace;
class Box;
class Stuff;
class SnapResult;
class StuffHint;

/// Teaches the first box: the tapping hand shows on the box until it is tapped (and again 2 s after a single tap),
/// then the sliding hand and a hint lead the first item that comes out to its place. The tutorial switches itself
/// off once that item stands on any valid place, whether the hinted one or another; when no place is found for the
/// item, no hand and no hint show. It also ends when its box goes before any item came out (the stage was completed
/// another way), and a tutorial destroyed while it shows takes its hands with it, since the overlay that draws them
/// outlives the level. Its object stands where the hand should tap. Main thread only.
class Tutorial_Box final : public AbstractTutorial {
public:
    static void Describe(engine::TypeBuilder<Tutorial_Box>& type);

    /// Hides every overlay, shows the tapping hand at the tutorial's position and starts listening to the box.
    void ShouldBeShown() override;

    /// Runs `action` after `delay` seconds of game time, unless the tutorial is switched off or destroyed first.
    void CallWithDelay(float delay, std::function<void()> action);

    /// How often the box was tapped since the tutorial started.
    int BoxClicks() const { return _boxClicks; }
    /// The first item that came out of the box; null before.
    Stuff* HintStuff() const { return _hintStuff.Get(); }
    /// The hint shown for the first item; null before it came out, when none could be shown, or once it is gone.
    StuffHint* Hint() const { return _hint.Get(); }

    static constexpr float HandBackDelay = 2.0f; // seconds of game time after the first tap

protected:
    void HandleUpdate() override;
    void HandleDestroyed() override;

private:
    void OnBoxClicked(Box& box);
    void OnStuffShown(Box& box, Stuff& stuff);
    void ShowHandOnBox();
    void ShowHintFor(Stuff& stuff, AbstractTargetPlace& place, const SnapResult* snap);
    void RestoreSlideHand();
    void Finish();

    engine::Ref<Box> box;
    engine::Ref<Stuff> _hintStuff;
    engine::Ref<StuffHint> _hint;
    int _boxClicks = 0;
    bool _itemOut = false;
    bool _showing = false;         // between `ShouldBeShown` and the end
    bool _slideHandDimmed = false; // this tutorial switched the shared sliding hand's drawing off
};

} // namespace stowly
