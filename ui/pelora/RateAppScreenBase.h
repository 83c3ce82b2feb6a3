#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "pelora/Pelora.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"
#include "ui/screens/UIScreen.h"

namespace quillora::pelora_tools {

/// Base of a screen that asks the player to rate the game: its rate button opens the store's page of the game and
/// closes the screen, its close button closes it. The back key closes it while the close button can be pressed and
/// is swallowed otherwise. Main thread only.
template <class TScreen>
class RateAppScreenBase : public ui::UIScreen<TScreen> {
public:
    /// Seconds of the close button's fade-in.
    static constexpr float CloseButtonFadeSeconds = 0.55f;
    /// The store's link of an application; the identifier follows.
    static constexpr std::string_view StoreLink = "market://details?id=";

    /// Stored under "_rateButton" and "_closeButton".
    static void Describe(engine::TypeBuilder<RateAppScreenBase>& type) {
        type.template Base<ui::UIScreen<TScreen>>();
        type.Field("_rateButton", &RateAppScreenBase::_rateButton);
        type.Field("_closeButton", &RateAppScreenBase::_closeButton);
    }

    /// Shows the screen; `callback` hears it close.
    static void ShowIfRequired(typename ui::UIScreen<TScreen>::ClosedCallback callback) {
        ui::UIScreen<TScreen>::Show({}, std::move(callback));
    }

    /// Hides the close button and makes it unpressable, then fades it in over `CloseButtonFadeSeconds` (OutQuad,
    /// real time) after `delay` real seconds; it can be pressed from the start of the fade.
    void ShowCloseButtonAfterDelay(float delay) {
        if (!_closeButton) {
            return;
        }
        ui::QuillButton& button = *_closeButton;
        button.SetAlpha(0.0f);
        button.SetInteractable(false);
        engine::Ref<ui::QuillButton> ref = _closeButton;
        engine::Tweens::To(
            button, [ref] { return ref ? ref->Alpha() : 1.0f; },
            [ref](float alpha) {
                if (ref) {
                    ref->SetAlpha(alpha);
                }
            },
            1.0f, CloseButtonFadeSeconds)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutQuad)
            .SetUnscaled(true)
            .OnStart([ref] {
                if (ref) {
                    ref->SetInteractable(true);
                }
            });
    }

    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override {
        if (_closeButton && _closeButton->Interactable()) {
            args.SetResult(BackButtonPressedEventResult::Hold);
            this->Close({});
        } else {
            args.SetResult(BackButtonPressedEventResult::Suppress);
        }
    }

protected:
    void HandleCreated() override {
        ui::UIScreen<TScreen>::HandleCreated();
        if (_rateButton) {
            _rateButton->OnClick.SubscribeFor(this->GetLifetime(), [this] {
                pelora::Pelora::OpenStorePage(std::string(StoreLink) + std::string(engine::Application::Identifier()));
                this->Close({});
            });
        }
        if (_closeButton) {
            _closeButton->OnClick.SubscribeFor(this->GetLifetime(), [this] { this->Close({}); });
        }
    }

private:
    engine::Ref<ui::QuillButton> _rateButton;
    engine::Ref<ui::QuillButton> _closeButton;
};

} // namespace quillora::pelora_tools
