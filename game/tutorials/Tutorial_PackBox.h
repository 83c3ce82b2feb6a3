#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "game/tutorials/framework/AbstractTutorial.h"

namespace stowly {

class PackBox;
class Stuff;
class StuffHint;

/// Leads the player's first packing: the listed items are hinted one after another, each with its own hint line to
/// the pack box and the sliding hand from the item to the box, the next as soon as the one before has gone into the
/// box. Stays off once the player has completed more than one level. Main thread only.
class Tutorial_PackBox final : public AbstractTutorial {
public:
    static void Describe(engine::TypeBuilder<Tutorial_PackBox>& type);

    /// Switches itself off for a seasoned player, else hints the first item.
    void ShouldBeShown() override;

    /// The pack box and the items to lead, in order; level content sets them in the scene file, code that builds
    /// a stage here, before `ShouldBeShown`.
    void SetBox(PackBox* target);
    void SetTutorialStuff(const std::vector<Stuff*>& stuff);

    /// True once every listed item is inactive (packed away); true for an empty list.
    bool AllTutorialStuffIsPacked() const;

    /// The index of the item hinted now; -1 before the first.
    int CurrentStuffIndex() const { return _currentStuffIndex; }
    /// Whether a hint has been shown since `ShouldBeShown`.
    bool Shown() const { return _shown; }
    /// The hints shown so far, in the items' order; entries go null as hints remove themselves.
    const std::vector<engine::Ref<StuffHint>>& Hints() const { return _hints; }

    /// Whether the sliding hand goes with each hint (true by default).
    bool ShownHand = true;

protected:
    void HandleUpdate() override;

private:
    void ShowNextStuff();
    void Hide();

    engine::Ref<PackBox> box;
    std::vector<engine::Ref<Stuff>> tutorialStuff;
    engine::Vector3 handOffset;
    engine::Vector3 boxHandOffset;
    std::vector<engine::Ref<StuffHint>> _hints;
    bool _shown = false;
    int _currentStuffIndex = -1;
};

} // namespace stowly
