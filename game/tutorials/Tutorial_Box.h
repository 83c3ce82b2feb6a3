#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/tutorials/framework/AbstractTutorial.h"

namespace stowly {

class Box;
class Stuff;
class StuffHint;

/// Teaches the first box: the tapping hand shows on the box until it is tapped (and again 2 s after a single tap),
/// then the sliding hand and a hint lead the first item that comes out to its place. The tutorial switches itself
/// off once that item stands on any valid place. Its object stands where the hand should tap.
class Tutorial_Box final : public AbstractTutorial {
public:
    static void Describe(engine::TypeBuilder<Tutorial_Box>& type);

    void ShouldBeShown() override;

    /// Runs `action` after `delay` seconds of game time while the tutorial lives.
    void CallWithDelay(float delay, std::function<void()> action);

    /// How often the box was tapped since the tutorial started.
    int BoxClicks() const { return _boxClicks; }
    /// The hint shown for the first item; null before it came out or when none could be shown.
    StuffHint* Hint() const { return _hint.Get(); }

    static constexpr float HandBackDelay = 2.0f; // seconds of game time after the first tap

protected:
    void HandleUpdate() override;
    void HandleDestroyed() override;

private:
    void OnBoxClicked(Box& box);
    void OnStuffShown(Box& box, Stuff& stuff);
    void ShowHandOnBox();
    void Finish();

    engine::Ref<Box> box;
    engine::Ref<Stuff> _hintStuff;
    engine::Ref<StuffHint> _hint;
    int _boxClicks = 0;
    bool _hinting = false;
};

} // namespace stowly
