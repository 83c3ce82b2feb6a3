/*
 * Pops in an optional caption and the start button's text, lets the text bounce until the player
 * presses the button, then pops both out and closes. Tweens are grouped under two ids, the
 * screen's for the pops and the delayed bounce start, and the text's for the endless bounce.
 * KillTweens stops both groups and runs before the exit, on a direct unload and on destruction.
 */
#include "game/screens/start/StartScreen.h"

#include <fmt/format.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/animation/UiMotionExtensions.h"
#include "ui/controls/QuillButton.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly {

namespace {

constexpr float TextOutDelay = 0.1f;
constexpr float CaptionOutDelay = 0.2f;
// The exit's longest path: the text waits 0.1 and pops for 0.4 seconds, which makes 0.5. With a
// caption it is 0.2 + 0.4 = 0.6. Change these together with PopSeconds or the out delays, or the
// screen closes mid-pop or lingers.
constexpr float CloseAfter = 0.5f;
constexpr float CloseAfterWithCaption = 0.6f;
constexpr std::string_view LevelPlaceholder = "{0}";

engine::TweenId TagOf(const void* target) {
    return engine::TweenId(target);
}

} // namespace

void StartScreen::Describe(engine::TypeBuilder<StartScreen>& type) {
    type.Base<Base>();
    type.Field("_caption", &StartScreen::_caption);
    type.Field("_level", &StartScreen::_level);
    type.Field("_startButton", &StartScreen::_startButton);
    type.Field("_startButtonText", &StartScreen::_startButtonText);
}

void StartScreen::HandleCreated() {
    Base::HandleCreated();
}

bool StartScreen::IsCaptionShown() const {
    return _caption && _caption->GetSceneObject().ActiveSelf();
}

void StartScreen::PopIn(engine::Transform& transform, float delay) {
    // The scale is cleared at once, not when the delay ends, so the object stays invisible while
    // it waits.
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::TransformTweens::Scale(transform, 1.0f, PopSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(TagOf(this));
}

void StartScreen::PopOut(engine::Transform& transform, float delay) {
    engine::TransformTweens::Scale(transform, 0.0f, PopSeconds)
        .SetEase(engine::Ease::InBack)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(TagOf(this));
}

void StartScreen::OnLoaded(std::shared_ptr<Input> input) {
    _params = input != nullptr ? std::move(input) : std::make_shared<Input>();
    const bool captionShown = _params->Level > 0;
    if (_caption) {
        _caption->GetSceneObject().SetActive(captionShown);
    }
    if (quillora::ui::LocalizedTextModule* level = _level.Get()) {
        // The formatter captures a copy of the number, so it does not depend on the screen or its
        // parameters. It replaces the first placeholder only: "Level {0}" with 12 gives "Level
        // 12", and a text without one comes back unchanged.
        const int number = _params->Level;
        level->SetFormatter([number](const quillora::localization::Culture&, const std::string& text) {
            std::string result = text;
            if (const auto at = result.find(LevelPlaceholder); at != std::string::npos) {
                result.replace(at, LevelPlaceholder.size(), fmt::format("{}", number));
            }
            return result;
        });
    }
    if (_startButton) {
        _startButton->OnClick.Subscribe(*this, [this] { Close(); });
    }
    Base::OnLoaded(_params);
    // Runs after the caption has been switched on or off, so the layout reflects what is shown
    // before the pops begin.
    ForceRebuildLayoutImmediate();

    float textDelay = 0.0f;
    if (captionShown && _caption) {
        PopIn(_caption->GetTransform(), 0.0f);
        // Counted from the start of the caption's pop, not its end, so the two pops overlap.
        textDelay = TextAfterCaption;
    }
    if (engine::Text* text = _startButtonText.Get()) {
        PopIn(text->GetTransform(), textDelay);
        engine::Ref<engine::Text> target(*text);
        // Starts the bounce when the text's pop is over, as both act on the same transform: after
        // 0.4 seconds alone, or 0.5 with a caption.
        engine::Tweens::Delay(
            *this, textDelay + PopSeconds,
            [target] {
                if (target) {
                    quillora::UiMotionExtensions::AnimateBounceInfinite(target->GetTransform(), BounceValue,
                                                                        BounceSpeed)
                        .SetId(TagOf(target.Get()));
                }
            },
            true)
            .SetId(TagOf(this));
    }
}

void StartScreen::KillTweens() {
    engine::Tweens::Kill(TagOf(this));
    if (_startButtonText) {
        engine::Tweens::Kill(TagOf(_startButtonText.Get()));
    }
}

void StartScreen::Close(Output output) {
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    // Comes before the pops out, which reuse the screen's id and would be killed too. It also
    // cancels a bounce that has not started yet.
    KillTweens();
    if (_startButtonText) {
        PopOut(_startButtonText->GetTransform(), TextOutDelay);
    }
    const bool captionShown = IsCaptionShown();
    if (captionShown) {
        PopOut(_caption->GetTransform(), CaptionOutDelay);
    }
    engine::Ref<StartScreen> self(*this);
    // Closing waits on this timer, not on the pops, so it happens even when there is nothing to
    // animate. It has no id, and the Ref covers a screen destroyed in the meantime.
    engine::Tweens::Delay(
        *this, captionShown ? CloseAfterWithCaption : CloseAfter,
        [self, output] {
            if (self) {
                self->Base::Close(output);
            }
        },
        true);
}

void StartScreen::Unload() {
    if (IsClosing()) {
        return;
    }
    // Marks the screen as closing, so a button press after this no longer starts the exit
    // animation.
    ClosingStarted();
    KillTweens();
    UnloadScene({});
}

void StartScreen::HandleDestroyed() {
    KillTweens();
    Base::HandleDestroyed();
}

} // namespace stowly
