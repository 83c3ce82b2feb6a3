#include "devconsole/game/AppDevConsole.h"

#include "devconsole/game/GameplayConsoleWindow.h"
#include "devconsole/game/SavesConsoleWindow.h"
#include "devconsole/widgets/ConsoleButton.h"
#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsolePage.h"
#include "devconsole/widgets/ConsoleToggle.h"
#include "devconsole/widgets/ConsoleWindow.h"
#include "engine/core/Time.h"
#include "framework/ioc/ServiceSingleton.h"
#include "game/level/Level.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSaveData.h"
#include "toolkit/audio/IAudioService.h"
#include "toolkit/haptics/IHapticService.h"
#include "toolkit/input/IUserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"

namespace stowly {
namespace {

using namespace vantor::devconsole;

template <class T>
T* FindService() {
    return vantor::ioc::ServiceNullableSingleton<T>::Instance();
}

} // namespace

AppDevConsole::AppDevConsole() = default;
AppDevConsole::~AppDevConsole() = default;

void AppDevConsole::OnInitialize(IDevConsoleDesigner& console) {
    ConsolePage& general = ConsolePage::AddPage(console, "General", true);
    AddGeneralWindow(general);
    general.AddOwnedWidget(std::make_unique<GameplayConsoleWindow>([this] { Close(); }));
    ConsolePage& misc = ConsolePage::AddPage(console, "Misc", true);
    misc.AddOwnedWidget(std::make_unique<SavesConsoleWindow>());
}

void AppDevConsole::AddGeneralWindow(ConsolePage& page) {
    ConsoleWindow& window = ConsoleWindow::AddWindow(page, "General");
    ConsoleToggle::AddToggleProperty(window, "UI").WithValue(true).AddValueChangedHandler([this](ConsoleToggle& ui) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->SetUiVisible(ui.Value());
        }
        SetIsOverlayVisible(ui.Value());
    });
    _enableVibro = &ConsoleToggle::AddToggleProperty(window, "Vibro").AddValueChangedHandler([](ConsoleToggle& vibro) {
        if (auto* haptics = FindService<quillora::IHapticService>()) {
            haptics->SetIsEnabled(vibro.Value());
        }
        if (GameSaveData* save = GameSaveData::Instance()) {
            save->SetIsHapticEnabled(vibro.Value());
        }
    });
    _enableMusic = &ConsoleToggle::AddToggleProperty(window, "Music").AddValueChangedHandler([](ConsoleToggle& music) {
        if (auto* audio = FindService<quillora::IAudioService>()) {
            audio->SetMuteMusic(!music.Value());
        }
        if (GameSaveData* save = GameSaveData::Instance()) {
            save->SetMuteMusic(!music.Value());
        }
    });
    _enableSfx = &ConsoleToggle::AddToggleProperty(window, "SFX").AddValueChangedHandler([](ConsoleToggle& sfx) {
        if (auto* audio = FindService<quillora::IAudioService>()) {
            audio->SetMuteSfx(!sfx.Value());
        }
        if (GameSaveData* save = GameSaveData::Instance()) {
            save->SetMuteSfx(!sfx.Value());
        }
    });
}

void AppDevConsole::RefreshSwitches() {
    if (auto* haptics = FindService<quillora::IHapticService>()) {
        _enableVibro->SetValue(haptics->IsEnabled());
    }
    if (auto* audio = FindService<quillora::IAudioService>()) {
        _enableMusic->SetValue(!audio->MuteMusic());
        _enableSfx->SetValue(!audio->MuteSfx());
    }
}

void AppDevConsole::OnConsoleOpening() {
    if (auto* input = FindService<quillora::IUserInputService>()) {
        quillora::UserInputServiceExtensions::AddBackButtonHandler(*input,
                                                                   engine::Ref<quillora::IBackButtonHandler>(this));
    }
    _cachedTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    RefreshSwitches();
    if (Level* level = Level::Current()) {
        _cachedUserInputEnable = level->IsUserInputEnable();
        level->DisableUserInput();
    }
}

void AppDevConsole::OnConsoleClosed() {
    if (auto* input = FindService<quillora::IUserInputService>()) {
        quillora::UserInputServiceExtensions::RemoveBackButtonHandler(*input,
                                                                      engine::Ref<quillora::IBackButtonHandler>(this));
    }
    // Something else (a closing pause screen) may have set the scale while the console was open; that one stands.
    if (engine::Time::TimeScale() == 0.0f) {
        engine::Time::SetTimeScale(_cachedTimeScale);
    }
    if (Level* level = Level::Current(); level != nullptr && _cachedUserInputEnable) {
        level->EnableUserInput();
    }
}

void AppDevConsole::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs&) {
    Close();
}

} // namespace stowly
