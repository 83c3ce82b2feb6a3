#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/records/conversations/Message.h"

namespace engine {
class CanvasGroup;
class HorizontalOrVerticalLayoutGroup;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class LocalizedTextModule;
}

namespace stowly::home {

class ConversationBindings;

/// The speech bubble of a conversation: a body with the message's text and, when someone speaks, a tail pointing at
/// them. A bound bubble follows its speaker every frame and slides its body back inside the viewport while the tail
/// keeps pointing. Main thread only.
class ConversationMessageView final : public engine::Component {
public:
    /// Seconds of the pop-in.
    static constexpr float Duration = 0.3f;
    /// Bottom padding of the body that leaves room for the tail.
    static constexpr int TailPadding = 37;
    /// How far the tail's base follows the body's slide.
    static constexpr float TailBaseShift = 0.8f;

    /// Stored as "_rootCanvasGroup", "_rootLayoutGroup", "_tail", "_tailBase", "_content", "_text",
    /// "_localizedText".
    static void Describe(engine::TypeBuilder<ConversationMessageView>& type);

    /// The bubble's rectangle; its object must carry one.
    engine::RectTransform& GetRectTransform();
    bool IsVisible() const { return _isVisible; }
    /// Whether the bubble's object is active (it may still be animating out).
    bool IsOnScreen() const;

    /// Keeps the body inside `viewport`; hides the bubble at once.
    void Initialize(engine::RectTransform& viewport);
    /// Shows the message, replacing a visible one; `bindings` (may be null) place it at its speaker. The bindings
    /// must outlive the message's display.
    void Show(const Message& message, ConversationBindings* bindings);
    /// Hides a visible bubble, at once or animated out.
    void Hide(bool animate);
    void HideImmediate();

    /// The horizontal slide that keeps a body of `content` (local x range) at `x` within `viewport` (local x range).
    static float ClampShift(float x, float contentMin, float contentMax, float viewportMin, float viewportMax);

protected:
    void HandleLateUpdate() override;
    void HandleDestroyed() override;

private:
    void UpdateAnchoredPosition();
    void KillTweens();

    engine::Ref<engine::CanvasGroup> _rootCanvasGroup;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> _rootLayoutGroup;
    engine::Ref<engine::RectTransform> _tail;
    engine::Ref<engine::RectTransform> _tailBase;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::Text> _text;
    engine::Ref<quillora::ui::LocalizedTextModule> _localizedText;
    engine::Ref<engine::RectTransform> _viewport;
    std::optional<Message> _message;
    ConversationBindings* _bindings = nullptr;
    bool _isVisible = false;
};

} // namespace stowly::home
