#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace engine {
class CanvasGroup;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class LocalizedTextModule;
}

namespace stowly::home {

/// A short localised message of the home ("not_enough_stars", "coming_soon_msg") that pops up and goes again. A new
/// message restarts from hidden at once. Animations run on real time with the view as their id.
class MessageView final : public engine::Component {
public:
    /// Seconds of the pop in and out.
    static constexpr float Duration = 0.3f;

    /// "_rootCanvasGroup", "_text", "_localizedText".
    static void Describe(engine::TypeBuilder<MessageView>& type);

    /// Pops the message up after `delay` seconds; `callback` runs once it is fully up.
    void Show(const std::string& textKey, float delay, std::function<void()> callback);
    /// Shows the message and hides it again `duration` seconds after it is fully up; `callback` runs when gone.
    void ShowHint(const std::string& textKey, float duration, float delay, std::function<void()> callback);
    /// Shrinks the message away after `delay`; nothing when none shows.
    void Hide(float delay, std::function<void()> callback);
    void HideImmediate();

    bool IsMessageShown() const { return _isMessageShown; }
    /// The key of the last message shown.
    const std::string& TextKey() const { return _textKey; }

protected:
    void HandleDestroyed() override;

private:
    void SetAlpha(float alpha);
    /// Scales to `to` (with `ease`) after `delay` and fades the alpha to `to` after `fadeDelay`; `callback` runs when
    /// the scale arrives.
    void Animate(float to, engine::Ease ease, float delay, float fadeDelay, std::function<void()> callback);

    engine::Ref<engine::CanvasGroup> _rootCanvasGroup;
    engine::Ref<engine::Text> _text;
    engine::Ref<quillora::ui::LocalizedTextModule> _localizedText;
    bool _isMessageShown = false;
    std::string _textKey;
};

} // namespace stowly::home
