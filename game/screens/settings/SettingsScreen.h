#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "ui/screens/UIScreen.h"

namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class Image;
class Text;
class Transform;
class VerticalLayoutGroup;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class LocalizedTextModule;
class QuillButton;
class QuillToggle;
} // namespace quillora::ui

namespace stowly {

namespace settings {

/// Whether the settings screen serves the maps or pauses a running level.
enum class SettingsScreenMode : int { Settings = 0, Pause = 1 };

/// What the settings screen opens with.
struct SettingsScreenInput {
    SettingsScreenMode Mode = SettingsScreenMode::Settings;
};

} // namespace settings

/// The settings screen of the maps and the pause screen of a level: music, effects and haptics switches, version,
/// restart, back to the map, privacy consent and policy. In pause mode it holds the game's time scale at 0 until its
/// closing animation ends; tutorials are hidden while it shows. Opened through `Show(input)` from the scene
/// "SettingsScreen"; it has no result. Every animation runs on real time.
class SettingsScreen final
    : public quillora::ui::UIScreen<SettingsScreen, std::shared_ptr<settings::SettingsScreenInput>> {
public:
    using Input = settings::SettingsScreenInput;
    using Mode = settings::SettingsScreenMode;
    using Base = quillora::ui::UIScreen<SettingsScreen, std::shared_ptr<Input>>;

    static constexpr float Duration = 0.3f;
    static constexpr const char* PauseTitleKey = "settings_pause_key";
    static constexpr const char* SettingsTitleKey = "settings_title_key";

    static void Describe(engine::TypeBuilder<SettingsScreen>& type);

    /// Fills the screen from `input` (defaults for null) without changing any switch, and animates it in.
    void OnLoaded(std::shared_ptr<Input> input) override;
    /// Animates out; when the panel is gone, restores the time scale (pause mode) and the tutorials, then closes.
    void Close(std::any result = {}) override;
    /// Closes while interactable; otherwise swallows the press.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

    void OnCloseButtonClicked();
    /// Each switch writes the save record and its service at once.
    void OnBgmToggleChanged(bool value);
    void OnSfxToggleChanged(bool value);
    void OnHapticToggleChanged(bool value);
    /// Marks the level as a replay, restarts it and closes.
    void OnRestartButtonClicked();
    /// Closes, then leaves the home map for the city, or the level for the city map.
    void OnHomeButtonClicked();
    /// Hides the consent button and revokes the player's privacy consent.
    void OnGdprButtonClicked();
    /// Opens the privacy-policy link.
    void OnPrivacyPolicyButtonClicked();

    /// Whether privacy-consent rules apply to the player (an unanswered question counts as no).
    static bool IsGdprApplicable();
    /// The open home screen's object, or null.
    static engine::SceneObject* GetHomeScreen();

    const Input* Parameters() const { return _params.get(); }

protected:
    void HandleDestroyed() override;

private:
    void InitToggles();
    void ConfigureForMode();
    void StackButtons();
    void AnimateIn();
    void RestoreAfterClose();

    engine::Ref<engine::Image> _shade;
    engine::Ref<engine::Transform> _back;
    engine::Ref<quillora::ui::LocalizedTextModule> _title;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    engine::Ref<engine::VerticalLayoutGroup> _contentGroup;
    engine::Ref<engine::ContentSizeFitter> _contentFitter;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<quillora::ui::QuillToggle> _bgmToggle;
    engine::Ref<quillora::ui::QuillToggle> _sfxToggle;
    engine::Ref<quillora::ui::QuillToggle> _hapticToggle;
    engine::Ref<quillora::ui::QuillButton> _restartButton;
    engine::Ref<quillora::ui::QuillButton> _homeButton;
    engine::Ref<quillora::ui::QuillButton> _gdprButton;
    engine::Ref<quillora::ui::QuillButton> _privacyPolicyButton;
    engine::Ref<engine::Text> _version;
    std::shared_ptr<Input> _params;
    float _cachedTimeScale = 1.0f;
    bool _cachedTutorialVisible = false;
    bool _timeHeld = false;
};

} // namespace stowly
