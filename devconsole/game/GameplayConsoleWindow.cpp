#include "devconsole/game/GameplayConsoleWindow.h"

#include "devconsole/widgets/ConsoleButton.h"
#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsoleText.h"
#include "devconsole/widgets/ConsoleToggle.h"
#include "devconsole/widgets/ConsoleWindow.h"
#include "devconsole/widgets/Splitter.h"
#include "game/effects/HandForCreatives.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {
namespace {

using namespace vantor::devconsole;

constexpr float WideButtonWidth = 800.0f;
constexpr float HandButtonWidth = 258.0f;

struct SettingsSwitch {
    const char* name;
    bool (GameSettings::*get)() const;
    void (GameSettings::*set)(bool);
};

constexpr SettingsSwitch RemoteConfigSwitches[] = {
    {"AllowAnyStuffPlaces", &GameSettings::AllowAnyStuffPlaces, &GameSettings::SetAllowAnyStuffPlaces},
    {"DisablePackingStage", &GameSettings::DisablePackingStage, &GameSettings::SetDisablePackingStage},
    {"DisableFurnitureBoxes", &GameSettings::DisableFurnitureBoxes, &GameSettings::SetDisableFurnitureBoxes},
    {"OnlyStowlyMode", &GameSettings::OnlyStowlyMode, &GameSettings::SetOnlyStowlyMode},
    {"DisableFurnitureBoxesDrag", &GameSettings::DisableFurnitureBoxesDrag,
     &GameSettings::SetDisableFurnitureBoxesDrag},
};

} // namespace

GameplayConsoleWindow::GameplayConsoleWindow(std::function<void()> closeAction) : _closeAction(std::move(closeAction)) {
    SetCaption("Gameplay");
    ConsoleWindow& window = Window();
    Splitter::AddSplitter(window);
    ConsoleHorizontalLayout& debugRow = ConsoleHorizontalLayout::AddHorizontalLayout(window);
    SetFixedWidth(ConsoleButton::AddButton(debugRow, "Show/Hide Debug Controls"), WideButtonWidth)
        .AddClickHandler([this](ConsoleButton&) {
            if (GameHudManager* hud = GameHudManager::Instance()) {
                hud->ToggleDebugControls();
            }
            _closeAction();
        });
    AddRemoteConfigSwitches();
    AddHandControls();
    Splitter::AddSplitter(window);
    ConsoleHorizontalLayout& giftsRow = ConsoleHorizontalLayout::AddHorizontalLayout(window);
    ConsoleButton::AddButton(giftsRow, "Unlock All").AddClickHandler([](ConsoleButton&) { UnlockAllGifts(); });
}

void GameplayConsoleWindow::AddRemoteConfigSwitches() {
    ConsoleWindow& window = Window();
    Splitter::AddSplitter(window);
    ConsoleText::AddText(window, "Remote Config");
    for (const SettingsSwitch& entry : RemoteConfigSwitches) {
        ConsoleToggle& toggle = ConsoleToggle::AddToggleProperty(window, entry.name);
        toggle.AddValueChangedHandler([entry](ConsoleToggle& changed) {
            if (const std::shared_ptr<GameSettings> settings = GameSettings::Instance()) {
                (settings.get()->*entry.set)(changed.Value());
            }
        });
        ConsoleToggle* shown = &toggle; // a widget of the view, which outlives the window
        _refreshSwitches.push_back([shown, entry] {
            if (const std::shared_ptr<GameSettings> settings = GameSettings::Instance()) {
                shown->SetValue((settings.get()->*entry.get)());
            }
        });
        _refreshSwitches.back()();
    }
}

void GameplayConsoleWindow::AddHandControls() {
    ConsoleWindow& window = Window();
    Splitter::AddSplitter(window);
    ConsoleText::AddText(window, "Hand Type");
    ConsoleHorizontalLayout& row = ConsoleHorizontalLayout::AddHorizontalLayout(window);
    SetFixedWidth(ConsoleButton::AddButton(row, "Enable Hand"), HandButtonWidth)
        .AddClickHandler([this](ConsoleButton&) {
            HandForCreatives::EnableHand(HandType::White1);
            _closeAction();
        });
    SetFixedWidth(ConsoleButton::AddButton(row, "Disable Hand"), HandButtonWidth)
        .AddClickHandler([this](ConsoleButton&) {
            HandForCreatives::DisableHand();
            _closeAction();
        });
}

void GameplayConsoleWindow::OnConsoleOpening() {
    for (const std::function<void()>& refresh : _refreshSwitches) {
        refresh();
    }
}

void GameplayConsoleWindow::UnlockAllGifts() {
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    GameSaveData* save = GameSaveData::Instance();
    if (settings == nullptr || save == nullptr) {
        return;
    }
    for (GiftType gift : settings->GiftsUnlockingOrder()) {
        save->SetGiftUnlocked(gift);
    }
    save->GiftProgressionIndex = static_cast<int>(settings->GiftsUnlockingOrder().size());
    save->GiftProgressionStep = 0;
}

} // namespace stowly
