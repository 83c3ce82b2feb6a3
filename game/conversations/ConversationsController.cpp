/*
 * Plays a conversation as a routine that shows a message, waits for its bubble to leave the screen
 * and moves on to the next. Taps and back presses never touch the routine itself: they hide the
 * bubble, and that ends the wait. Visibility and the back-button registration are changed together
 * in one place. Initialize must run before a conversation, since it supplies the surface and
 * camera that place the bubble.
 */
#include "game/conversations/ConversationsController.h"

#include "engine/async/Routines.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/hosting/AppHost.h"
#include "game/conversations/ConversationBindings.h"
#include "game/conversations/ConversationMessageView.h"
#include "game/records/conversations/Conversation.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"

namespace stowly::home {
namespace {

const engine::Vector2 CentreAnchor{0.5f, 0.5f};

quillora::IUserInputService* InputService() {
    // Null when the application host does not exist, as can happen during shutdown, so callers
    // must check.
    return vantor::AppHost::Instance() != nullptr ? quillora::UserInputService::Instance() : nullptr;
}

} // namespace

void ConversationsController::Describe(engine::TypeBuilder<ConversationsController>& type) {
    type.Field("_messageView", &ConversationsController::_messageView);
    type.Field("MessageDefaultAnchoredPosition", &ConversationsController::_messageDefaultAnchoredPosition);
}

void ConversationsController::Initialize(engine::Canvas* canvas, engine::Camera* mapCamera) {
    _canvas = canvas != nullptr ? engine::Ref<engine::Canvas>(*canvas) : engine::Ref<engine::Canvas>();
    _mapCamera = mapCamera != nullptr ? engine::Ref<engine::Camera>(*mapCamera) : engine::Ref<engine::Camera>();
    _surface = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (ConversationMessageView* view = _messageView.Get()) {
        engine::RectTransform& bubble = view->GetRectTransform();
        // Anchors define what the anchored position is measured from. The local position is
        // restored after they change, and the default position is applied last so that it counts
        // from the centre.
        const engine::Vector3 local = bubble.GetTransform().LocalPosition();
        bubble.SetAnchorMin(CentreAnchor);
        bubble.SetAnchorMax(CentreAnchor);
        bubble.GetTransform().SetLocalPosition(local);
        bubble.SetAnchoredPosition(_messageDefaultAnchoredPosition);
        if (_surface) {
            // Also hides the bubble, so it starts out inactive.
            view->Initialize(*_surface);
        }
    }
    // Hidden whatever the scene left active, so that the back button is not held by a controller nobody sees.
    GetSceneObject().SetActive(true);
    SetVisible(false);
}

void ConversationsController::SetVisible(bool visible) {
    // Both the object and the registration must already match. If the controller was shown while
    // there was no input service, a later call with true gets past this and tries to register
    // again.
    if (GetSceneObject().ActiveSelf() == visible && _backHandlerAdded == visible) {
        return;
    }
    GetSceneObject().SetActive(visible);
    quillora::IUserInputService* service = InputService();
    if (visible && !_backHandlerAdded && service != nullptr) {
        quillora::UserInputServiceExtensions::AddBackButtonHandler(*service,
                                                                   engine::Ref<quillora::IBackButtonHandler>(this));
        _backHandlerAdded = true;
    } else if (!visible && _backHandlerAdded) {
        // Cleared even when the service is gone, since there is then nothing left to unregister
        // from.
        _backHandlerAdded = false;
        if (service != nullptr) {
            quillora::UserInputServiceExtensions::RemoveBackButtonHandler(
                *service, engine::Ref<quillora::IBackButtonHandler>(this));
        }
    }
}

engine::Routine ConversationsController::ShowConversation(const Conversation& conversation,
                                                          ConversationBindings* bindings) {
    // The routine outlives this call and may outlive the controller: it keeps its own copy of the messages and
    // checks the controller after every wait.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a reference would dangle across the waits
    const std::vector<Message> messages = conversation.Messages();
    const engine::Ref<ConversationsController> self(*this);
    _isPlaying = true;
    SetVisible(true);
    // Attaching must precede the first Show, which asks the bindings for a position at once and
    // would get (0, 0) from detached ones.
    if (bindings != nullptr) {
        bindings->AttachConversationsController(*this);
    } else if (ConversationMessageView* view = _messageView.Get()) {
        // Set once for the whole conversation, because an unbound bubble never moves itself.
        view->GetRectTransform().SetAnchoredPosition(_messageDefaultAnchoredPosition);
    }
    for (const Message& message : messages) {
        // Fetched again for each message, as the controller or the bubble may have been destroyed
        // during the last wait.
        const engine::Ref<ConversationMessageView> view = self ? self->_messageView : nullptr;
        if (!view) {
            break;
        }
        view->Show(message, bindings);
        // Waits on the object being active, not on the visible flag, so an animated hide finishes
        // before the next message starts. A destroyed bubble ends the wait too.
        co_await engine::Routines::While([view] { return view && view->IsOnScreen(); });
    }
    if (!self) {
        co_return;
    }
    if (bindings != nullptr) {
        bindings->DetachController();
    }
    SetVisible(false);
    // The controller is already hidden, but IsPlaying stays true for this last 0.1 s. An empty
    // conversation passes through here as well.
    co_await engine::Routines::Seconds(EndDelay);
    if (self) {
        self->_isPlaying = false;
    }
}

void ConversationsController::SkipMessage() {
    if (!_isPlaying) {
        return;
    }
    if (ConversationMessageView* view = _messageView.Get()) {
        // Hiding at once deactivates the bubble, which releases the routine's wait and brings on
        // the next message.
        view->Hide(false);
    }
}

void ConversationsController::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    SkipMessage();
    // The press is consumed even when no conversation is playing.
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
}

void ConversationsController::HandlePointerClick(engine::PointerEventData& /*data*/) {
    SkipMessage();
}

void ConversationsController::HandleDestroyed() {
    // Takes the back-button handler out of the input service, which would otherwise keep a
    // registration for a destroyed controller.
    SetVisible(false);
}

} // namespace stowly::home
