#pragma once

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/tutorials/framework/AbstractTutorial.h"

namespace stowly {

class Box;
class Stuff;
class StuffHint;

/// Shows the hint line for one item when it comes out of its box, pointing at its first valid place; no hint when
/// no place is found or the hint template is missing. Main thread only.
class Tutorial_Hint final : public AbstractTutorial {
public:
    static void Describe(engine::TypeBuilder<Tutorial_Hint>& type);

    /// Listens for the box to show its items.
    void ShouldBeShown() override;

    /// The item the tutorial waits for; level content sets it in the scene file, code that builds a stage here.
    Stuff* TutorialStuff() const { return tutorialStuff.Get(); }
    void SetTutorialStuff(Stuff* stuff);

    /// The hint shown for the item; null before, when none could be shown, or once the hint removed itself.
    StuffHint* Hint() const { return _hint.Get(); }

private:
    void OnStuffShown(Box& box, Stuff& stuff);

    engine::Ref<Box> box;
    engine::Ref<Stuff> tutorialStuff;
    engine::Ref<StuffHint> _hint;
};

} // namespace stowly
