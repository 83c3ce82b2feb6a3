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

class Box;
class ScreenTapDetector;
class TicketRewardedVideoButtonModule;

/// The offer that pops up above a locked premium box: open it for a ticket or a video. A tap anywhere else, or the
/// close button, dismisses it without opening the box. Main thread only.
class PremiumBoxPopup final : public engine::Component {
public:
    /// The popup stands this many world units above the box's top.
    static constexpr float HeightAboveBox = 1.0f;

    /// Stored under "_rectTransform", "_button", "_icon", "_text", "_close" and "_tapDetector".
    static void Describe(engine::TypeBuilder<PremiumBoxPopup>& type);

    /// Remembers `onClosed`, shows the popup and its tap catcher above `box` on `canvas` and pops its parts in.
    /// `onClosed(true)` runs when a ticket or a watched video grants the box (the popup then hides), `onClosed(false)`
    /// for an unwatched video (the popup stays).
    void ShowForBox(Box& box, engine::Canvas& canvas, std::function<void(bool)> onClosed);
    /// Forgets the callback without calling it and hides the popup and its catcher.
    void Hide();

    bool IsShown() const;

protected:
    void HandleCreated() override;

private:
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
};

} // namespace stowly
