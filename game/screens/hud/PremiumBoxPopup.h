#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {
class ScalableQuillButton;
}

namespace stowly {

class AbstractStage;
class Box;
class Level;
class ScreenTapDetector;
class TicketRewardedVideoButtonModule;

/// The offer that pops up above a locked premium box: open it for a ticket or a video. A tap anywhere else, or the
/// close button, dismisses it without opening the box, and so does the end of the stage that showed it: its box
/// goes away, the level completes or unloads, or another stage runs. Main thread only.
class PremiumBoxPopup final : public engine::Component {
public:
    /// The popup stands this many world units above the box's top.
    static constexpr float HeightAboveBox = 1.0f;

    /// Stored under "_rectTransform", "_button", "_icon", "_text", "_close" and "_tapDetector".
    static void Describe(engine::TypeBuilder<PremiumBoxPopup>& type);

    /// Remembers `onClosed` and the running stage, shows the popup and its tap catcher above `box` on `canvas` and pops
    /// its parts in. `onClosed(true)` runs when a ticket or a watched video grants the box (the popup then hides),
    /// `onClosed(false)` for an unwatched video (the popup stays).
    void ShowForBox(Box& box, engine::Canvas& canvas, std::function<void(bool)> onClosed);
    /// Forgets the callback without calling it and hides the popup and its catcher.
    void Hide();

    bool IsShown() const;

protected:
    void HandleCreated() override;
    void HandleUpdate() override;

private:
    /// Whether the box it was shown for can still be granted: it is there and, when a level showed it, that level
    /// runs the same stage and is not completing.
    bool OfferStillHolds() const;
    void OnTicketAdUseCompleted(bool isTicket, bool isWatched);
    void PlaceAbove(Box& box, engine::Canvas& canvas);
    void PopIn();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<TicketRewardedVideoButtonModule> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;
    engine::Ref<quillora::ui::ScalableQuillButton> _close;
    engine::Ref<ScreenTapDetector> _tapDetector;
    std::function<void(bool)> _onClosed;
    engine::Ref<Box> _box;
    bool _shownInLevel = false;
    engine::Ref<Level> _level;
    engine::Ref<AbstractStage> _stage;
};

} // namespace stowly
