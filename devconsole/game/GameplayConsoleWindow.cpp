/*
 * Builds the window of level, remote-configuration, hand and gift commands, and keeps its switches
 * in step with the settings. The constructor creates all rows; the level list stays empty until
 * the first opening, when OnConsoleOpening has it filled and then selects the running level.
 * Commands whose result is seen in the game end by calling the close action given to the
 * constructor. The configuration switches share a list of refresh functions, run once when each is
 * built and again at every opening.
 */
#include "devconsole/game/GameplayConsoleWindow.h"

#include "devconsole/widgets/ConsoleButton.h"
#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsoleText.h"
#include "devconsole/widgets/ConsoleToggle.h"
#include "devconsole/widgets/ConsoleWindow.h"
#include "devconsole/widgets/Splitter.h"
#include "devconsole/widgets/columns/ConsoleColumnsLayout.h"
#include "devconsole/widgets/dropdown/StringDropdown.h"
#include "engine/core/types/EnumDescription.h"
#include "game/effects/HandForCreatives.h"
#include "game/level/Level.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/screens/city/CityScreen.h"
#include "game/screens/hud/GameHudManager.h"
#include "ui/screens/UIScreenLayout.h"

namespace stowly {
namespace {

using namespace vantor::devconsole;

constexpr float WideButtonWidth = 800.0f;
constexpr float HandButtonWidth = 258.0f;
constexpr float LoadButtonWidth = 258.0f;
constexpr std::string_view VipPrefix = "vip: ";

// Describes one switch by its caption and a getter and setter of GameSettings, held as member
// function pointers so that one loop can build and refresh every switch.
struct SettingsSwitch {
    const char* name;
    bool (GameSettings::*get)() const;
    void (GameSettings::*set)(bool);
};

// A new boolean setting needs only an entry here. The getter and setter of an entry must belong to
// the same setting, or the switch would show one value and change another.
constexpr SettingsSwitch RemoteConfigSwitches[] = {
    {"AllowAnyStuffPlaces", &GameSettings::AllowAnyStuffPlaces, &GameSettings::SetAllowAnyStuffPlaces},
    {"DisablePackingStage", &GameSettings::DisablePackingStage, &GameSettings::SetDisablePackingStage},
    {"DisableFurnitureBoxes", &GameSettings::DisableFurnitureBoxes, &GameSettings::SetDisableFurnitureBoxes},
    {"OnlyStowlyMode", &GameSettings::OnlyStowlyMode, &GameSettings::SetOnlyStowlyMode},
    {"DisableFurnitureBoxesDrag", &GameSettings::DisableFurnitureBoxesDrag,
     &GameSettings::SetDisableFurnitureBoxesDrag},
};

} // namespace

// The order of the calls is the order of the rows on screen. The caption is set first, and the
// pointers _levelName and _handType are set by the helpers before any handler that reads them can
// run.
GameplayConsoleWindow::GameplayConsoleWindow(std::function<void()> closeAction) : _closeAction(std::move(closeAction)) {
    SetCaption("Gameplay");
    ConsoleWindow& window = Window();
    AddLevelControls();
    Splitter::AddSplitter(window);
    ConsoleHorizontalLayout& debugRow = ConsoleHorizontalLayout::AddHorizontalLayout(window);
    SetFixedWidth(ConsoleButton::AddButton(debugRow, "Show/Hide Debug Controls"), WideButtonWidth)
        .AddClickHandler([this](ConsoleButton&) {
            if (GameHudManager* hud = GameHudManager::Instance()) {
                hud->ToggleDebugControls();
            }
            // Runs even when there is no HUD, so the button closes the console in either case.
            _closeAction();
        });
    AddRemoteConfigSwitches();
    AddHandControls();
    Splitter::AddSplitter(window);
    ConsoleHorizontalLayout& giftsRow = ConsoleHorizontalLayout::AddHorizontalLayout(window);
    ConsoleButton::AddButton(giftsRow, "Unlock All").AddClickHandler([](ConsoleButton&) { UnlockAllGifts(); });
    // Shares LoadSelectedLevel with the "Load" button. The switches above have already written
    // their values to the settings when toggled, so what remains is to start the level again under
    // them.
    ConsoleButton::AddButton(giftsRow, "Apply All and Restart").AddClickHandler([this](ConsoleButton&) {
        LoadSelectedLevel();
    });
}

void GameplayConsoleWindow::AddLevelControls() {
    ConsoleWindow& window = Window();
    Splitter::AddSplitter(window);
    ConsoleText::AddText(window, "Level");
    ConsoleHorizontalLayout& row = ConsoleHorizontalLayout::AddHorizontalLayout(window);
    _levelName = &StringDropdown::AddStringDropdown(row);
    SetFixedWidth(ConsoleButton::AddButton(row, "Load"), LoadButtonWidth).AddClickHandler([this](ConsoleButton&) {
        LoadSelectedLevel();
    });
}

// Fills the dropdown once: as soon as it has items, later openings return at the check. If the
// settings are not there yet nothing is added, so the next opening tries again.
void GameplayConsoleWindow::FillLevels() {
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    if (settings == nullptr || _levelName->Items().Count() > 0) {
        return;
    }
    // The queues are brought up to date before MainLevels and VipLevels are read below.
    settings->UpdateLevelQueues();
    _levelName->Items().Clear();
    for (const std::shared_ptr<LevelSettings>& level : settings->MainLevels()) {
        _levelName->AddItem(level->Id(), level->Id());
    }
    for (const std::shared_ptr<LevelSettings>& level : settings->VipLevels()) {
        // Only the label carries the prefix; the value stays the bare id, because
        // LoadSelectedLevel passes it to GetLevelSettings. A level with id "L7" is shown as "vip:
        // L7" and looked up as "L7".
        _levelName->AddItem(level->Id(), std::string(VipPrefix) + level->Id());
    }
}

// Has three outcomes: with nothing to load it only closes; from the city screen it hands the level
// to that screen; otherwise it sets the level on the manager and restarts.
void GameplayConsoleWindow::LoadSelectedLevel() {
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    GameManager* manager = GameManager::Instance();
    const std::optional<std::string>& id = _levelName->Value();
    // Nothing chosen: nothing to load, and the console must not leave a transition covering the screen.
    if (manager == nullptr || settings == nullptr || !id) {
        _closeAction();
        return;
    }
    std::shared_ptr<LevelSettings> level = settings->GetLevelSettings(*id);
    // Both conditions are needed: when the id is unknown to the settings, the map has nothing to
    // start and control goes on to the restart below.
    if (auto* map = quillora::ui::UIScreenLayout::FindScreen<city::CityScreen>(); map != nullptr && level) {
        // From the map, the level comes the map's own way, so that it takes touches once the map has gone.
        _closeAction();
        map->StartLevel(std::move(level));
        return;
    }
    // An unknown id leaves the manager's current level in place, so RestartLevel then restarts
    // that one.
    if (level) {
        manager->SetCurrentLevel(std::move(level));
    }
    manager->RestartLevel();
    _closeAction();
}

void GameplayConsoleWindow::AddRemoteConfigSwitches() {
    ConsoleWindow& window = Window();
    Splitter::AddSplitter(window);
    ConsoleText::AddText(window, "Remote Config");
    ConsoleColumnsLayout& switches =
        ConsoleColumnsLayout::AddColumnsLayout(window).SetColumnsCount(2).SetFillMode(ColumnsLayoutFillMode::ByRows);
    for (const SettingsSwitch& entry : RemoteConfigSwitches) {
        ConsoleToggle& toggle = ConsoleToggle::AddToggleProperty(switches, entry.name);
        toggle.AddValueChangedHandler([entry](ConsoleToggle& changed) {
            // The settings are fetched at each change, so the write goes to the instance in use at
            // that moment; without one the change is dropped.
            if (const std::shared_ptr<GameSettings> settings = GameSettings::Instance()) {
                (settings.get()->*entry.set)(changed.Value());
            }
        });
        ConsoleToggle* shown = &toggle; // a widget of the view, which outlives the window
        // Each function captures its own widget pointer and table entry, so OnConsoleOpening can
        // run the list without knowing which setting is which.
        _refreshSwitches.push_back([shown, entry] {
            if (const std::shared_ptr<GameSettings> settings = GameSettings::Instance()) {
                shown->SetValue((settings.get()->*entry.get)());
            }
        });
        // Run at once so that the switch shows the setting's value from the start and not only
        // after the first opening.
        _refreshSwitches.back()();
    }
}

void GameplayConsoleWindow::AddHandControls() {
    ConsoleWindow& window = Window();
    Splitter::AddSplitter(window);
    ConsoleText::AddText(window, "Hand Type");
    ConsoleHorizontalLayout& row = ConsoleHorizontalLayout::AddHorizontalLayout(window);
    _handType = &StringDropdown::AddStringDropdown(row);
    // Items are added in the order of the enum's description, and "Enable Hand" casts the selected
    // index straight to HandType. That holds only while the described values count up from 0 in
    // the same order.
    for (const auto& [name, value] : engine::EnumOf<HandType>().Values()) {
        _handType->AddItem(name);
    }
    _handType->SetSelectedItemIndex(0);
    SetFixedWidth(ConsoleButton::AddButton(row, "Enable Hand"), HandButtonWidth)
        .AddClickHandler([this](ConsoleButton&) {
            // A selection index of -1, meaning none, is raised to 0, so the first hand type is
            // used and no negative number reaches the cast.
            HandForCreatives::EnableHand(static_cast<HandType>(std::max(_handType->SelectedItemIndex(), 0)));
            _closeAction();
        });
    SetFixedWidth(ConsoleButton::AddButton(row, "Disable Hand"), HandButtonWidth)
        .AddClickHandler([this](ConsoleButton&) {
            HandForCreatives::DisableHand();
            _closeAction();
        });
}

void GameplayConsoleWindow::OnConsoleOpening() {
    // The list must be filled before a level can be selected in it, so this comes before SetValue.
    FillLevels();
    if (Level* level = Level::Current()) {
        _levelName->SetValue(level->LevelSceneName());
    }
    for (const std::function<void()>& refresh : _refreshSwitches) {
        refresh();
    }
}

// Does nothing unless both the settings and the save exist, so the gift flags and the progression
// fields are changed together or not at all.
void GameplayConsoleWindow::UnlockAllGifts() {
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    GameSaveData* save = GameSaveData::Instance();
    if (settings == nullptr || save == nullptr) {
        return;
    }
    for (GiftType gift : settings->GiftsUnlockingOrder()) {
        save->SetGiftUnlocked(gift);
    }
    // The index equals the number of gifts, one past the last: with five gifts at positions 0 to 4
    // it becomes 5, and the step within a gift starts again at 0.
    save->GiftProgressionIndex = static_cast<int>(settings->GiftsUnlockingOrder().size());
    save->GiftProgressionStep = 0;
}

} // namespace stowly
