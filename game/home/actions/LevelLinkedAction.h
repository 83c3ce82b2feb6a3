#pragma once

#include "game/home/actions/ProgressionStepAction.h"

namespace stowly::home {

/// The base of steps tied to the game's level number: the first run remembers the level at which it ran, later runs
/// repeat until the player has won a level since, and the run after that completes the step. Its saved record needs
/// a data key from the derived script.
class LevelLinkedAction : public ProgressionStepAction {
public:
    /// A stage value kept free for derived scripts.
    static constexpr int ReservedStage = 1000;

    engine::Routine Run() override;

protected:
    /// Runs first at every run.
    virtual engine::Routine Prepare() = 0;
    /// The first run, before the level is remembered.
    virtual engine::Routine FirstRunning() = 0;
    /// A run at the remembered level.
    virtual engine::Routine Repeating() = 0;
    /// The run after a level won since; the step completes after it.
    virtual engine::Routine Completing() = 0;

private:
    static engine::Routine Play(LevelLinkedAction* self);
};

} // namespace stowly::home
