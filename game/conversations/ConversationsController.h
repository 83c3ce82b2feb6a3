#pragma once

#include "engine/async/Routine.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly::home {

class Conversation;
class ConversationBindings;
class ConversationMessageView;

/// Plays conversations: one message after another in its speech bubble, each until the player taps the controller's
/// area or presses back. With bindings the bubble points at its speaker through the map camera; without, it stands at
/// the default position. The home screen and the city's introduction own one each. Main thread only.
class ConversationsController final : public engine::Component,
                                      public quillora::IBackButtonHandler,
                                      public engine::IPointerClickHandler {
public:
    /// Game seconds between the last message's end and the end of the conversation.
    static constexpr float EndDelay = 0.1f;

    /// Stored as "_messageView" and "MessageDefaultAnchoredPosition".
    static void Describe(engine::TypeBuilder<ConversationsController>& type);

    /// Takes the canvas and the camera the speakers are seen through (null in the city), sets up the bubble and
    /// hides the controller. Called once its scene has loaded.
    void Initialize(engine::Canvas* canvas, engine::Camera* mapCamera);
    /// Shows or hides the controller's object, holding the back button while shown.
    void SetVisible(bool visible);

    /// Plays the conversation to its end. Start it on the caller's own component, since the controller hides its own
    /// object (which would stop a routine it owned). `bindings` may be null; when given they must outlive the routine.
    engine::Routine ShowConversation(const Conversation& conversation, ConversationBindings* bindings);
    /// Closes the current message while a conversation plays.
    void SkipMessage();

    bool IsPlaying() const { return _isPlaying; }
    engine::Camera* MapCamera() const { return _mapCamera.Get(); }
    engine::Canvas* GetCanvas() const { return _canvas.Get(); }
    /// The controller's own rectangle, on which the bubble is placed.
    engine::RectTransform* Surface() const { return _surface.Get(); }
    ConversationMessageView* MessageView() const { return _messageView.Get(); }
    const engine::Vector2& MessageDefaultAnchoredPosition() const { return _messageDefaultAnchoredPosition; }

    /// Skips the message and consumes the press.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;
    void HandlePointerClick(engine::PointerEventData& data) override;

protected:
    void HandleDestroyed() override;

private:
    engine::Ref<ConversationMessageView> _messageView;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _mapCamera;
    engine::Ref<engine::RectTransform> _surface;
    engine::Vector2 _messageDefaultAnchoredPosition;
    bool _isPlaying = false;
    bool _backHandlerAdded = false;
};

} // namespace stowly::home
