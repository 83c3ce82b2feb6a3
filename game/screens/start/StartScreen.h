#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class CanvasGroup;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class LocalizedTextModule;
class QuillButton;
} // namespace quillora::ui

namespace stowly {

namespace start {

/// What the start screen opens with.
struct StartScreenInput {
    /// The level's number for the caption ("{0}" in its text); 0 or less shows no caption.
    int Level = 0;
};

/// The start screen closes with nothing to tell.
struct StartScreenOutput {};

} // namespace start

/// The level start screen: an optional level caption and a pulsing start button that closes it. Opened through
/// `Show(input, callback)` from the scene "StartScreen". Every animation runs on real time.
class StartScreen final
    : public quillora::ui::UIScreen<StartScreen, std::shared_ptr<start::StartScreenInput>, start::StartScreenOutput> {
public:
    using Input = start::StartScreenInput;
    using Output = start::StartScreenOutput;
    using Base = quillora::ui::UIScreen<StartScreen, std::shared_ptr<Input>, Output>;

    static constexpr float PopSeconds = 0.4f;
    static constexpr float TextAfterCaption = 0.1f;
    static constexpr float BounceValue = 0.05f;
    static constexpr float BounceSpeed = 0.3f;

    /// "_caption", "_level", "_startButton", "_startButtonText".
    static void Describe(engine::TypeBuilder<StartScreen>& type);

    /// Shows the caption exactly when `Level` > 0 (defaults for null) and animates in.
    void OnLoaded(std::shared_ptr<Input> input) override;
    /// Animates out, then closes.
    void Close(Output output = {}) override;
    /// Unloads the screen's scene without animating out and without a result: a restart drops an open start
    /// screen this way. Later calls, and calls while closing, do nothing.
    void Unload();

    const Input* Parameters() const { return _params.get(); }
    bool IsCaptionShown() const;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void KillTweens();
    void PopIn(engine::Transform& transform, float delay);
    void PopOut(engine::Transform& transform, float delay);

    engine::Ref<engine::CanvasGroup> _caption;
    engine::Ref<quillora::ui::LocalizedTextModule> _level;
    engine::Ref<quillora::ui::QuillButton> _startButton;
    engine::Ref<engine::Text> _startButtonText;
    std::shared_ptr<Input> _params;
};

} // namespace stowly
