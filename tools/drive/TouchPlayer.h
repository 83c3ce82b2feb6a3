#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/Vector2.h"

namespace stowly {
class Stuff;
class Box;
} // namespace stowly

namespace nookwise::drive {

/// Plays the running game towards a goal as a player would: it reads the scene to decide where to touch, and changes
/// the game through touches alone (finger 0, in pixels from the bottom left), one frame at a time. It never calls
/// game code that alters state; the searches it borrows from the game (where an item may go) only read.
class TouchPlayer {
public:
    /// Runs one frame of the game; the player injects its touches before each.
    using FrameRunner = std::function<void()>;

    /// How a play ended: `reached`, or the thing it was stuck on (in words), after `frames` frames.
    struct Outcome {
        bool reached = false;
        std::string stuckOn;
        long frames = 0;
    };

    /// Goals the player knows; others are refused before anything is touched.
    enum class Goal { Stage, Level };
    static std::optional<Goal> ParseGoal(std::string_view name);

    explicit TouchPlayer(FrameRunner runFrame) : _runFrame(std::move(runFrame)) {}

    /// Plays until `goal` holds, or until nothing it does moves the game on for a long while.
    Outcome Play(Goal goal);

private:
    struct StageMark;

    bool Reached(Goal goal, const StageMark& start) const;
    /// One move of the player; false when it found nothing to do.
    bool Act();
    bool TapCompleteButton();
    bool PlaceAnItem();
    bool OpenABox();
    bool DragTo(stowly::Stuff& stuff);

    void Tap(const engine::Vector2& point);
    void Frames(int count);

    FrameRunner _runFrame;
    long _frames = 0;
    std::string _lastDoing;
};

} // namespace nookwise::drive
