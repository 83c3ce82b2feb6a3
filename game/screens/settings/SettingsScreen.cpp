/*
 * Runs a settings or pause screen from loading to closing. Loading wires the buttons, gives the
 * switches their current state, shows the buttons that suit the mode, stacks them, hides the
 * tutorials and starts the entry animation. The switch handlers write the save record first and
 * then the live service, if there is one. Closing replaces the entry tweens with exit tweens and
 * hands over to the base once the panel has shrunk, after the time scale and the tutorials are
 * given back. The screen's tweens share one id, so a single kill stops them together.
 */
#include "game/screens/settings/SettingsScreen.h"

#include <array>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/VerticalLayoutGroup.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/ioc/ServiceSingleton.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSaveData.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/hud/GameHudManager.h"
#include "game/tutorials/framework/TutorialController.h"
#include "pelora/Pelora.h"
#include "toolkit/audio/IAudioService.h"
#include "toolkit/buildinfo/BuildInfo.h"
#include "toolkit/haptics/IHapticService.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/QuillToggle.h"
#include "ui/localisation/LocalizedTextModule.h"

namespace stowly {

namespace {

constexpr const char* HomeScreenName = "HomeScreen";
constexpr const char* PauseTitle = "PAUSE";
constexpr const char* SettingsTitle = "SETTINGS";

// Builds a tween id from an object's address, so tweens tagged with the same object form one group
// for Kill.
engine::TweenId TagOf(const void* target) {
    return engine::TweenId(target);
}

// Does nothing for null, so callers can pass the pointer of a field that was left unassigned.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->GetSceneObject().SetActive(active);
    }
}

// Tweens the opacity of an Image through its colour's alpha, and of other types through Alpha and
// SetAlpha. It runs on unscaled time, because pause mode sets the time scale to 0 and a scaled
// fade would stand still. The caller adds the id and may add an ease.
template <class T>
engine::Tween FadeAlpha(T& target, float alpha, float duration) {
    // Both callbacks hold this Ref instead of a plain reference, so a target destroyed during the
    // fade is noticed: the getter then gives 0 and the setter does nothing.
    engine::Ref<T> ref(target);
    return engine::Tweens::To(
               target,
               [ref] {
                   if constexpr (std::is_same_v<T, engine::Image>) {
                       return ref ? ref->GetColor().a : 0.0f;
                   } else {
                       return ref ? ref->Alpha() : 0.0f;
                   }
               },
               [ref](float value) {
                   if (!ref) {
                       return;
                   }
                   if constexpr (std::is_same_v<T, engine::Image>) {
                       // The colour is read again on each step, so only the alpha changes and a
                       // tint set during the fade is kept.
                       engine::Color color = ref->GetColor();
                       color.a = value;
                       ref->SetColor(color);
                   } else {
                       ref->SetAlpha(value);
                   }
               },
               alpha, duration)
        .SetUnscaled(true);
}

// May be null when no audio service is registered, so callers check the result.
quillora::IAudioService* Audio() {
    return vantor::ioc::ServiceNullableSingleton<quillora::IAudioService>::Instance();
}
quillora::IHapticService* Haptics() {
    return vantor::ioc::ServiceNullableSingleton<quillora::IHapticService>::Instance();
}
// Null when there is no game manager or when the manager has no tutorial controller.
TutorialController* Tutorials() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->GetTutorialController() : nullptr;
}

} // namespace

void SettingsScreen::Describe(engine::TypeBuilder<SettingsScreen>& type) {
    type.Base<Base>();
    type.Field("_shade", &SettingsScreen::_shade);
    type.Field("_back", &SettingsScreen::_back);
    type.Field("_title", &SettingsScreen::_title);
    type.Field("_closeButton", &SettingsScreen::_closeButton);
    type.Field("_contentGroup", &SettingsScreen::_contentGroup);
    type.Field("_contentFitter", &SettingsScreen::_contentFitter);
    type.Field("_canvasGroup", &SettingsScreen::_canvasGroup);
    type.Field("_bgmToggle", &SettingsScreen::_bgmToggle);
    type.Field("_sfxToggle", &SettingsScreen::_sfxToggle);
    type.Field("_hapticToggle", &SettingsScreen::_hapticToggle);
    type.Field("_restartButton", &SettingsScreen::_restartButton);
    type.Field("_homeButton", &SettingsScreen::_homeButton);
    type.Field("_gdprButton", &SettingsScreen::_gdprButton);
    type.Field("_privacyPolicyButton", &SettingsScreen::_privacyPolicyButton);
    type.Field("_version", &SettingsScreen::_version);
}

bool SettingsScreen::IsGdprApplicable() {
    // Initialization is tested first, so the privacy question is put only to a running Pelora; an
    // empty answer becomes false.
    return pelora::Pelora::IsInitialized() && pelora::Pelora::IsPrivacyApplicable().value_or(false);
}

engine::SceneObject* SettingsScreen::GetHomeScreen() {
    for (engine::Scene* scene : engine::Scenes::All()) {
        // A scene with the right name but no root object is passed over, since there would be
        // nothing to return; otherwise its first root stands for the home screen.
        if (scene->Name() == HomeScreenName && scene->RootCount() > 0) {
            return &scene->Root(0);
        }
    }
    return nullptr;
}

void SettingsScreen::OnLoaded(std::shared_ptr<Input> input) {
    // From here on _params is not null, which ConfigureForMode relies on when it reads the mode.
    _params = input != nullptr ? std::move(input) : std::make_shared<Input>();
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked(); });
    }
    if (_version) {
        _version->SetText(quillora::BuildInfo::FormatedVersion());
    }
    InitToggles();
    if (_restartButton) {
        _restartButton->OnClick.Subscribe(*this, [this] { OnRestartButtonClicked(); });
    }
    if (_homeButton) {
        _homeButton->OnClick.Subscribe(*this, [this] { OnHomeButtonClicked(); });
    }
    // The order matters: StackButtons looks at which buttons are active, and ConfigureForMode
    // decides that.
    ConfigureForMode();
    StackButtons();
    if (TutorialController* tutorials = Tutorials()) {
        // The visibility is remembered before it is changed, so that tutorials already hidden when
        // the screen opened stay hidden after it closes.
        _cachedTutorialVisible = tutorials->Visible();
        tutorials->SetVisible(false);
    }
    Base::OnLoaded(_params);
    AnimateIn();
}

// Shows each switch as "on" when its feature is on, so the audio mute flags are inverted. Without
// an audio service both sound switches show on; without a haptic service the haptic switch shows
// off.
void SettingsScreen::InitToggles() {
    // Set before the handlers listen, so that opening the screen changes nothing.
    const quillora::IAudioService* audio = Audio();
    const quillora::IHapticService* haptics = Haptics();
    if (_bgmToggle) {
        _bgmToggle->InitWith(audio == nullptr || !audio->MuteMusic());
        _bgmToggle->OnValueChanged.Subscribe(*this, &SettingsScreen::OnBgmToggleChanged);
    }
    if (_sfxToggle) {
        _sfxToggle->InitWith(audio == nullptr || !audio->MuteSfx());
        _sfxToggle->OnValueChanged.Subscribe(*this, &SettingsScreen::OnSfxToggleChanged);
    }
    if (_hapticToggle) {
        _hapticToggle->InitWith(haptics != nullptr && haptics->IsEnabled());
        _hapticToggle->OnValueChanged.Subscribe(*this, &SettingsScreen::OnHapticToggleChanged);
    }
}

// Chooses title and buttons by mode. Pause mode also stops the game's time, hides the consent and
// policy buttons and returns early, leaving the restart and home buttons as they are in the scene.
void SettingsScreen::ConfigureForMode() {
    if (_params->Mode == Mode::Pause) {
        if (_title) {
            _title->SetKey(PauseTitleKey, PauseTitle);
        }
        // The running scale is saved rather than assumed to be 1: a game running at 2 goes back to
        // 2. It must be read before the next line overwrites it.
        _cachedTimeScale = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0.0f);
        // Tells RestoreAfterClose that there is a scale to give back; in settings mode it stays
        // false and the time scale is left alone.
        _timeHeld = true;
        SetActive(_gdprButton.Get(), false);
        SetActive(_privacyPolicyButton.Get(), false);
        return;
    }
    if (_title) {
        _title->SetKey(SettingsTitleKey, SettingsTitle);
    }
    SetActive(_restartButton.Get(), false);
    // Outside a level the home button only serves to leave an open home screen, so it is hidden
    // when there is none.
    SetActive(_homeButton.Get(), GetHomeScreen() != nullptr);
    SetActive(_gdprButton.Get(), IsGdprApplicable());
    if (_gdprButton) {
        _gdprButton->OnClick.Subscribe(*this, [this] { OnGdprButtonClicked(); });
    }
    SetActive(_privacyPolicyButton.Get(), true);
    if (_privacyPolicyButton) {
        _privacyPolicyButton->OnClick.Subscribe(*this, [this] { OnPrivacyPolicyButtonClicked(); });
    }
}

// Moves the active buttons up to close the gaps left by hidden ones. With restart at y -100 and
// home at y -220, the step is -120; if only home and privacy policy are shown, home moves to -100
// and privacy policy to -220.
void SettingsScreen::StackButtons() {
    // The column's first two places are those of the restart and home buttons; the shown buttons take the places
    // from the top, so that the home map's home button does not sit under the privacy-policy button.
    const std::array<quillora::ui::QuillButton*, 4> column{_restartButton.Get(), _homeButton.Get(), _gdprButton.Get(),
                                                           _privacyPolicyButton.Get()};
    auto* first = column[0] != nullptr ? column[0]->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
    auto* second = column[1] != nullptr ? column[1]->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
    // Both places are needed to work out the spacing; without them the buttons keep their
    // positions from the scene.
    if (first == nullptr || second == nullptr) {
        return;
    }
    // The top and the step are taken before the loop, because the loop may move the very buttons
    // they are measured from.
    const engine::Vector2 top = first->AnchoredPosition();
    const engine::Vector2 step = second->AnchoredPosition() - top;
    float slot = 0.0f;
    for (quillora::ui::QuillButton* button : column) {
        if (button == nullptr || !button->GetSceneObject().ActiveSelf()) {
            continue;
        }
        if (auto* rect = button->GetSceneObject().GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(top + step * slot);
        }
        // Only shown buttons reach this line, so hidden ones use up no place.
        slot += 1.0f;
    }
}

void SettingsScreen::AnimateIn() {
    if (engine::Image* shade = _shade.Get()) {
        // The shade's own alpha is the target of the fade and has to be read before it is cleared:
        // a shade at 0.7 starts at 0 and returns to 0.7 in 0.3 seconds.
        const float alpha = shade->GetColor().a;
        engine::Color color = shade->GetColor();
        color.a = 0.0f;
        shade->SetColor(color);
        FadeAlpha(*shade, alpha, Duration).SetId(TagOf(this));
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
        FadeAlpha(*group, 1.0f, Duration).SetId(TagOf(this));
    }
    if (engine::Transform* panel = _back.Get()) {
        panel->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        engine::TransformTweens::Scale(*panel, 1.0f, Duration)
            .SetEase(engine::Ease::OutBack)
            .SetUnscaled(true)
            .SetId(TagOf(this));
    }
}

void SettingsScreen::OnCloseButtonClicked() {
    Close();
}

void SettingsScreen::OnBgmToggleChanged(bool value) {
    // The switch says "on" while the record stores "muted", hence the negation, as in the effects
    // handler below.
    GameSaveData::Instance()->SetMuteMusic(!value);
    if (quillora::IAudioService* audio = Audio()) {
        audio->SetMuteMusic(!value);
    }
}

void SettingsScreen::OnSfxToggleChanged(bool value) {
    GameSaveData::Instance()->SetMuteSfx(!value);
    if (quillora::IAudioService* audio = Audio()) {
        audio->SetMuteSfx(!value);
    }
}

void SettingsScreen::OnHapticToggleChanged(bool value) {
    GameSaveData::Instance()->SetIsHapticEnabled(value);
    if (quillora::IHapticService* haptics = Haptics()) {
        haptics->SetIsEnabled(value);
    }
}

void SettingsScreen::OnRestartButtonClicked() {
    // Set before RestartLevel, so that the mark is already in the record when the restart runs.
    GameSaveData::Instance()->LevelReplay = true;
    if (GameManager* manager = GameManager::Instance()) {
        manager->RestartLevel();
    }
    Close();
}

void SettingsScreen::OnHomeButtonClicked() {
    // Closing normally only starts the exit animation, so the steps below run while the panel
    // still shrinks. Without a panel the screen closes within this call; the rest uses static
    // lookups and none of the screen's fields.
    Close();
    GameHudManager* hud = GameHudManager::Instance();
    if (engine::SceneObject* homeObject = GetHomeScreen()) {
        // Over the home map the button closes the home, which gives the city back.
        if (hud != nullptr) {
            hud->SetLevelControlsVisible(false);
        }
        if (home::HomeScreen* home = homeObject->GetComponentInChildren<home::HomeScreen>(true)) {
            home->CloseScene();
        }
        return;
    }
    if (hud != nullptr) {
        hud->HideAllUI();
    }
    if (GameManager* manager = GameManager::Instance()) {
        manager->ShowCityScreen();
    }
}

void SettingsScreen::OnGdprButtonClicked() {
    SetActive(_gdprButton.Get(), false);
    if (pelora::Pelora::IsInitialized()) {
        pelora::Pelora::RevokeConsent();
    }
}

void SettingsScreen::OnPrivacyPolicyButtonClicked() {
    if (pelora::Pelora::IsInitialized()) {
        pelora::Pelora::ShowPrivacyPolicy();
    }
}

void SettingsScreen::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
    if (Interactable()) {
        Close();
    }
}

// Plays the exit animation and closes through the base at its end. Only the first call counts:
// later ones return at once and their result is dropped.
void SettingsScreen::Close(std::any result) {
    if (IsClosing()) {
        return;
    }
    ClosingStarted();
    // Stops entry tweens that are still running, which would otherwise pull against the exit
    // tweens. It has to come before the new tweens, since they carry the same id.
    engine::Tweens::Kill(TagOf(this));
    if (engine::Image* shade = _shade.Get()) {
        FadeAlpha(*shade, 0.0f, Duration).SetId(TagOf(this));
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        FadeAlpha(*group, 0.0f, Duration).SetEase(engine::Ease::OutExpo).SetId(TagOf(this));
    }
    // The completion step may run after the screen is gone, so it goes through a Ref and does
    // nothing in that case.
    engine::Ref<SettingsScreen> self(*this);
    auto finish = [self, result = std::move(result)] {
        if (self) {
            // The game gets its time scale back before the base closes the screen.
            self->RestoreAfterClose();
            self->Base::Close(result);
        }
    };
    if (engine::Transform* panel = _back.Get()) {
        // The panel's tween carries the completion; the fades last equally long but nothing waits
        // for them.
        engine::TransformTweens::Scale(*panel, 0.0f, Duration).SetUnscaled(true).SetId(TagOf(this)).OnComplete(finish);
        return;
    }
    // With no panel to shrink there is no tween to wait for, so the screen closes immediately.
    finish();
}

// Called at the end of the closing animation and again on destruction. Clearing _timeHeld makes
// the first call the only one that sets the time scale, so a later call cannot overwrite a scale
// the game has chosen since.
void SettingsScreen::RestoreAfterClose() {
    if (_timeHeld) {
        engine::Time::SetTimeScale(_cachedTimeScale);
        _timeHeld = false;
    }
    if (TutorialController* tutorials = Tutorials()) {
        tutorials->SetVisible(_cachedTutorialVisible);
    }
}

void SettingsScreen::HandleDestroyed() {
    // A screen torn down with its scene before its closing animation ended must not leave the game paused.
    RestoreAfterClose();
    Base::HandleDestroyed();
}

} // namespace stowly
