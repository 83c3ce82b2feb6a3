#pragma once

namespace stowly {

class ClickTutorial;
class SlideTutorial;
class TutorialController;

/// Where the level tutorials find the shared tutorial overlay: the game flow's controller, or, without a game flow
/// (a level opened on its own), the controller created last. Every accessor answers null when there is none.
class TutorialOverlay {
public:
    TutorialOverlay() = delete;

    static TutorialController* Controller();
    static ClickTutorial* Click();
    static SlideTutorial* Slide();
    /// Hides the shade and both hands; nothing without an overlay.
    static void HideAll();
};

} // namespace stowly
