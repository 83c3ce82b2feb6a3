#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "engine/scene/Component.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace engine {
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class LocalizedTextModule;
class RectHoleImage;
} // namespace quillora::ui

namespace stowly::home {

/// Dims the screen except a hole around one rectangle and places a localised text above or below it; a tap or the
/// back button dismisses it. It leaves the back button with it. Animations run on real time. Main thread only.
class ShadedHint final : public engine::Component,
                         public quillora::IBackButtonHandler,
                         public engine::IPointerClickHandler {
public:
    /// Height of the text's default band, as a share of the hint.
    static constexpr float DefaultTextAnchor = 0.7f;

    /// What one showing points at and says.
    struct ShowOptions {
        engine::Ref<engine::RectTransform> Target;
        bool TargetTrackingEnabled = false;
        std::string TextKey;
        float Margin = 80.0f;
        float Padding = 0.0f;
        bool Animate = true;
        std::function<void()> Callback;
        engine::Rect LastRect;

        /// The target's world rectangle, or the last one known once it is gone.
        engine::Rect GetTargetWorldRect();
    };

    /// "_shade", "_text", "_localizedText".
    static void Describe(engine::TypeBuilder<ShadedHint>& type);

    /// Shows around `target` with `textKey`, animated; `track` follows the target every frame.
    void Show(engine::RectTransform& target, bool track, const std::string& textKey, std::function<void()> callback);
    /// Replaces a showing without calling its callback.
    void Show(std::shared_ptr<ShowOptions> options);
    /// Nothing while hidden; the callback runs once hidden.
    void Hide();
    bool Visible() const;
    /// The anchor height the text took, as a share of the hint.
    float TextAnchorY() const;

    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;
    void HandlePointerClick(engine::PointerEventData& data) override;

protected:
    void HandleDestroyed() override;

private:
    void UpdateHole();
    void PlaceText();
    void Finish();
    static engine::Routine Tracking(engine::Ref<ShadedHint> self);

    engine::Ref<quillora::ui::RectHoleImage> _shade;
    engine::Ref<engine::Text> _text;
    engine::Ref<quillora::ui::LocalizedTextModule> _localizedText;
    std::shared_ptr<ShowOptions> _showOptions;
    engine::RoutineHandle _targetTrackingRoutine;
    bool _backHandlerAdded = false;
};

} // namespace stowly::home
