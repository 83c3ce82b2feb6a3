/*
 * Fills one card from an order and animates it in and out. Initialize subscribes the buttons once;
 * Show may then run for each order, and Hide closes the card and returns a tween whose end the
 * caller can wait for. The root's interactable flag is shared by both: Show clears it and sets it
 * again when the last element has popped in, Hide clears it at once. All tweens started here carry
 * the window's id, so either method can stop what the other began.
 */
#include "game/screens/city/StartLevelWindow.h"

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/PredefinedCustomerController.h"
#include "game/manager/GameManager.h"
#include "game/maps/city/Order.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/ClickTutorialExtensions.h"
#include "game/tutorials/framework/TutorialController.h"
#include "ui/animation/UiMotionExtensions.h"
#include "ui/controls/QuillButton.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly::city {

namespace {

constexpr float BounceValue = 0.05f;
constexpr float BounceSpeed = 0.3f;
constexpr float FadeOutSeconds = 0.2f;
// Also the length of the delay that Hide returns when the card has no root, so the closing takes
// equally long.
constexpr float ScaleOutSeconds = 0.3f;
// Added to the end of the last pop-in, so the hand waits until the card has settled.
constexpr float HandExtraDelay = 1.0f;
const engine::Vector3 HandOffset{0.0f, -40.0f, 0.0f};

// Null without a game manager; both callers then leave the hint alone.
TutorialController* Tutorials() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->GetTutorialController() : nullptr;
}

} // namespace

void StartLevelWindow::Describe(engine::TypeBuilder<StartLevelWindow>& type) {
    type.Field("_windowRoot", &StartLevelWindow::_windowRoot);
    type.Field("_roomName", &StartLevelWindow::_roomName);
    type.Field("_customerName", &StartLevelWindow::_customerName);
    type.Field("_roomSizeRoot", &StartLevelWindow::_roomSizeRoot);
    type.Field("_roomSizeIcons", &StartLevelWindow::_roomSizeIcons);
    type.Field("_rewardRoot", &StartLevelWindow::_rewardRoot);
    type.Field("_rewardIcon", &StartLevelWindow::_rewardIcon);
    type.Field("_rewardAmount", &StartLevelWindow::_rewardAmount);
    type.Field("_closeButton", &StartLevelWindow::_closeButton);
    type.Field("_startButton", &StartLevelWindow::_startButton);
    type.Field("_paidStartButton", &StartLevelWindow::_paidStartButton);
}

// Subscribing here rather than in Show keeps a reopened card from collecting further handlers.
// Both actions must be callable, as the button handlers call them unchecked and an empty
// std::function throws.
void StartLevelWindow::Initialize(std::function<void()> startAction, std::function<void()> closeAction) {
    // Kept for OnTicketAdUseCompleted, which starts the room without the plain button.
    _startAction = startAction;
    if (_startButton) {
        _startButton->OnClick.Subscribe(*this, [startAction] { startAction(); });
    }
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, [closeAction] { closeAction(); });
    }
    if (TicketRewardedVideoButtonModule* paid = _paidStartButton.Get()) {
        paid->Initialize(PremiumPlacement, PremiumPlacement);
        paid->TicketAdUseCompleted.Subscribe(*this, &StartLevelWindow::OnTicketAdUseCompleted);
    }
    GetSceneObject().SetActive(false);
}

bool StartLevelWindow::Interactable() const {
    // A card without a root counts as not interactable.
    return _windowRoot && _windowRoot->Interactable();
}

engine::RectTransform* StartLevelWindow::RectTransform() const {
    return GetComponent<engine::RectTransform>();
}

void StartLevelWindow::PopIn(engine::Transform& transform, float delay, std::function<void()> onComplete) {
    const float duration = GameSettings::Instance()->OpenElementTime;
    // The scale is zeroed at once, not when the delay ends, so the element stays invisible until
    // its turn. It ends at 1 whatever scale it had before.
    transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    engine::Tween tween = engine::TransformTweens::Scale(transform, 1.0f, duration)
                              .SetEase(engine::Ease::OutBack)
                              .SetDelay(delay)
                              .SetUnscaled(true)
                              .SetId(engine::TweenId(this));
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
}

void StartLevelWindow::Show(const Order& order) {
    // Also ends the start button's endless bounce from an earlier opening, which would not stop by
    // itself.
    engine::Tweens::Kill(engine::TweenId(this));
    GetSceneObject().SetActive(true);
    if (_windowRoot) {
        // Input stays blocked until `opened` runs, so a half-open card cannot be accepted or
        // dismissed by the player.
        _windowRoot->SetInteractable(false);
    }
    const GameSettings& settings = *GameSettings::Instance();
    // The order must have a level; it is dereferenced without a check.
    const LevelSettings& level = *order.Level();
    if (_customerName && order.Customer() != nullptr) {
        _customerName->SetKey(order.Customer()->Name());
    }
    if (_roomName) {
        _roomName->SetKey(level.Name());
    }
    if (_rewardAmount) {
        _rewardAmount->SetText(std::to_string(settings.GetLevelReward(level.Size()).Gems()));
    }
    for (std::size_t i = 0; i < _roomSizeIcons.size(); ++i) {
        if (_roomSizeIcons[i]) {
            // A level of size 3 lights the icons 0, 1 and 2 and hides the rest.
            _roomSizeIcons[i]->GetSceneObject().SetActive(static_cast<int>(i) < level.Size());
        }
    }
    // Elements follow each other one delay apart, from 2 to 7 steps. With a delay of 0.1 s and an
    // element time of 0.3 s the last one starts at 0.7 s and is done at 1.0 s.
    const float d = settings.OpenElementDelay;
    if (_roomName) {
        PopIn(_roomName->GetTransform(), 2 * d);
    }
    if (_roomSizeRoot) {
        PopIn(_roomSizeRoot->GetTransform(), 3 * d);
    }
    if (_rewardIcon) {
        PopIn(_rewardIcon->GetTransform(), 4 * d);
    }
    if (_rewardRoot) {
        PopIn(_rewardRoot->GetTransform(), 5 * d);
    }
    const bool vip = order.IsVip();
    if (_startButton) {
        _startButton->GetSceneObject().SetActive(!vip);
    }
    if (TicketRewardedVideoButtonModule* paid = _paidStartButton.Get()) {
        paid->GetSceneObject().SetActive(vip);
        if (vip) {
            paid->UpdateState();
        }
    }
    // The button that fits the order, or null if the card lacks it; the pop-in, the bounce and the
    // hint are then skipped.
    engine::Transform* start = vip ? (_paidStartButton ? &_paidStartButton->GetTransform() : nullptr)
                                   : (_startButton ? &_startButton->GetTransform() : nullptr);
    _startButtonTransform = engine::Ref<engine::Transform>(start);
    if (start != nullptr) {
        PopIn(*start, 6 * d);
    }
    engine::Ref<StartLevelWindow> self(*this);
    auto opened = [self, vip] {
        if (!self) {
            return;
        }
        if (self->_windowRoot) {
            self->_windowRoot->SetInteractable(true);
        }
        // The paid start of a VIP card does not bounce. The bounce takes the window's id so that
        // Hide or the next Show can end it.
        if (!vip && self->_startButtonTransform) {
            quillora::UiMotionExtensions::AnimateBounceInfinite(*self->_startButtonTransform, BounceValue, BounceSpeed)
                .SetId(engine::TweenId(self.Get()));
        }
    };
    if (_closeButton) {
        PopIn(_closeButton->GetTransform(), 7 * d, opened);
    } else {
        // Without a close button a plain delay takes as long as its pop-in would have, so the card
        // unlocks at the same moment.
        engine::Tweens::Delay(*this, settings.OpenElementTime + 7 * d, opened, true).SetId(engine::TweenId(this));
    }
    if (_windowRoot) {
        engine::Transform& root = _windowRoot->GetTransform();
        // Hide leaves the root at alpha 0 and scale 0; both are reset before the two-step opening,
        // which runs alongside the elements' own pop-ins.
        _windowRoot->SetAlpha(1.0f);
        root.SetLocalScale(settings.OpenStartScale);
        engine::Sequence open = engine::Tweens::CreateSequence(*this);
        open.Append(engine::TransformTweens::Scale(root, settings.OpenScale1, settings.OpenScale1Time)
                        .SetEase(settings.OpenScale1Easing))
            .Append(engine::TransformTweens::Scale(root, settings.OpenScale2, settings.OpenScale2Time)
                        .SetEase(settings.OpenScale2Easing));
        open.SetUnscaled(true).SetId(engine::TweenId(this));
    }
    // With the 0.1 s and 0.3 s of the example above the hand comes after 0.3 + 0.7 + 1.0 = 2.0 s.
    ShowTapToStartHint(settings.OpenElementTime + 7 * d + HandExtraDelay);
}

void StartLevelWindow::ShowTapToStartHint(float delay) {
    // A true flag means that the hint is still due. `_startButtonTransform` must already be set,
    // so Show calls this last.
    if (!GameSaveData::Instance()->Tutorials().TapToStart || !_startButtonTransform) {
        return;
    }
    TutorialController* tutorials = Tutorials();
    if (tutorials == nullptr) {
        return;
    }
    // Clears any other hint first, so that the hand is not shown beside it.
    tutorials->HideAll();
    if (ClickTutorial* hand = tutorials->GetClickTutorial()) {
        ClickTutorialExtensions::ShowBindedToUiObject(*hand, _startButtonTransform.Get(), HandOffset, delay);
    }
}

engine::Tween StartLevelWindow::Hide(const Order* order) {
    if (_windowRoot) {
        _windowRoot->SetInteractable(false);
    }
    // This also drops a pending `opened`, which could otherwise make the card interactable again
    // while it closes.
    engine::Tweens::Kill(engine::TweenId(this));
    GameSaveData& save = *GameSaveData::Instance();
    if (save.Tutorials().TapToStart) {
        // Accepting an order retires the hint for good in the save data; a dismissal hides the
        // hand but leaves the hint due for the next opening.
        if (order != nullptr) {
            save.Tutorials().TapToStart = false;
        }
        if (TutorialController* tutorials = Tutorials()) {
            tutorials->HideAll();
        }
    }
    if (!_windowRoot) {
        // The caller still gets a tween to wait on, one that does nothing but last 0.3 s.
        return engine::Tweens::Delay(*this, ScaleOutSeconds, [] {}, true);
    }
    engine::Ref<engine::CanvasGroup> root = _windowRoot;
    engine::Tweens::To(
        *this, [root] { return root ? root->Alpha() : 0.0f; },
        [root](float alpha) {
            if (root) {
                root->SetAlpha(alpha);
            }
        },
        0.0f, FadeOutSeconds)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this));
    // The scaling is returned because it outlasts the fade, 0.3 s against 0.2 s: when it ends,
    // both are over.
    return engine::TransformTweens::Scale(_windowRoot->GetTransform(), 0.0f, ScaleOutSeconds)
        .SetEase(engine::Ease::InSine)
        .SetUnscaled(true)
        .SetId(engine::TweenId(this));
}

void StartLevelWindow::OnTicketAdUseCompleted(bool isTicket, bool isWatched) {
    (void)isTicket;
    // `isWatched` alone decides. The start action still passes the popup's own check that the card
    // is interactable.
    if (isWatched && _startAction) {
        _startAction();
    }
}

} // namespace stowly::city
