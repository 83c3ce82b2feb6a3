#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Transform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {
class QuillButton;
}

namespace stowly {

/// A test panel that a level scene may carry: a win, a lose and a tutorial button over a turning cube. It wakes
/// hidden, drawn by the interface camera; the win button completes the level without a photo, the lose button fails
/// it, the tutorial button toggles the shade and the tapping hand on itself. The level loader remembers the first one
/// of a loaded scene; nothing in the game starts it. Main thread only.
class GameSession final : public engine::Component {
public:
    /// Stored under "_canvas", "_winButton", "_loseButton", "_clickTutorialButton" and "_cube".
    static void Describe(engine::TypeBuilder<GameSession>& type);

    /// Shows the panel, turns the cube at `CubeDegreesPerSecond` and shows the tapping hand on the win button after
    /// `WinHintDelay` seconds.
    void RunLevel();
    /// Hides the panel, stops the cube, takes the reward and multiplier from the tuning settings and hides the
    /// tutorials.
    void StopLevel();

    /// What the panel would pay, set when it stops.
    int Reward() const { return _reward; }
    int RewardMultiplier() const { return _rewardMultiplier; }
    bool IsRunning() const { return _running; }

    static constexpr float CubeDegreesPerSecond = 90.0f;
    static constexpr float WinHintDelay = 3.0f; // seconds

protected:
    void HandleCreated() override;
    void HandleUpdate() override;

private:
    void ToggleTutorial();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<quillora::ui::QuillButton> _winButton;
    engine::Ref<quillora::ui::QuillButton> _loseButton;
    engine::Ref<quillora::ui::QuillButton> _clickTutorialButton;
    engine::Ref<engine::Transform> _cube;
    int _reward = 0;
    int _rewardMultiplier = 0;
    bool _running = false;
    bool _tutorialShown = false;
};

} // namespace stowly
