/*
 * Builds the game's developer console and handles what opening and closing it do to the running
 * game. OnInitialize lays out the pages once; their widgets then act through lambdas that look up
 * the service, manager or save record they need at the moment of use and skip it when it is null.
 * The toggle and dropdown pointers stored while the General window is built are what
 * RefreshSwitches later fills with the current state. OnConsoleOpening and OnConsoleClosed work as
 * a pair: the first caches the time scale and the level's input flag before overriding them, and
 * the second restores from those caches.
 */
#include "devconsole/game/AppDevConsole.h"

#include "devconsole/fps/FpsMeterOverlay.h"
#include "devconsole/game/GameplayConsoleWindow.h"
#include "devconsole/game/SavesConsoleWindow.h"
#include "devconsole/log/EngineLogConsolePage.h"
#include "devconsole/systeminfo/SystemInfoWindow.h"
#include "devconsole/widgets/ConsoleButton.h"
#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsolePage.h"
#include "devconsole/widgets/ConsoleToggle.h"
#include "devconsole/widgets/ConsoleWindow.h"
#include "devconsole/widgets/columns/ConsoleColumnsLayout.h"
#include "devconsole/widgets/dropdown/EnumDropdown.h"
#include "devconsole/widgets/dropdown/IntDropdown.h"
#include "devconsole/widgets/dropdown/StringDropdown.h"
#include "devconsole/widgets/input/IntInputField.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "framework/ioc/ServiceSingleton.h"
#include "game/level/Level.h"
#include "game/manager/GameManager.h"
#include "game/records/Currency.h"
#include "game/records/GameSaveData.h"
#include "game/screens/hud/GameHudManager.h"
#include "pelora/Pelora.h"
#include "toolkit/audio/IAudioService.h"
#include "toolkit/buildinfo/BuildInfo.h"
#include "toolkit/haptics/IHapticService.h"
#include "toolkit/input/IUserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"
#include "ui/controls/CurrencyControl.h"
#include "ui/services/ads/AdsService.h"
#include "ui/services/ads/IAdsServiceDevTools.h"
#include "ui/services/localization/LocalizationService.h"

namespace stowly {
namespace {

using namespace vantor::devconsole;

// Returns the registered service or null. Callers here test the result each time, so a build or
// moment without that service leaves the control without effect on it and nothing else changes.
template <class T>
T* FindService() {
    return vantor::ioc::ServiceNullableSingleton<T>::Instance();
}

constexpr float AddButtonWidth = 200.0f;
// How long the HUD counter takes to run to the new balance after "Add".
constexpr float CounterAnimationSeconds = 0.5f;

// One row of the Resources window: its caption, the amount the input field starts with, and the
// currency that "Add" changes.
struct ResourceRow {
    const char* title;
    int initialValue;
    Currency currency;
};

// Adding a currency to the window takes only a new entry here, because AddResourcesWindow builds
// one row per entry. The titles are display text; the currency in the third column decides what
// changes, so the "Money" row adds Gems.
constexpr ResourceRow ResourceRows[] = {
    {"Money", 100000, Currency::Gems},
    {"Stars", 10, Currency::Stars},
    {"Tickets", 1, Currency::Tickets},
};

// The cast gives null both when there is no ads service and when the service does not implement
// the developer interface. AddGeneralWindow uses that to leave the "Ads simulation" toggle out
// altogether.
quillora::ads::IAdsServiceDevTools* FindAdsDevTools() {
    return dynamic_cast<quillora::ads::IAdsServiceDevTools*>(quillora::ads::AdsService::Instance());
}

// Changes the save first, then sends the HUD counter to the value the save returned, so that the
// counter ends on the stored balance and not on a sum worked out here. Without a save nothing
// happens; without a HUD the save still changes and only the animation is skipped.
void ChangeCurrency(Currency currency, int amount) {
    GameSaveData* save = GameSaveData::Instance();
    if (save == nullptr) {
        return;
    }
    // The explicit std::string is needed because a string_view does not convert to one implicitly.
    const int total =
        save->ChangeCurrency(static_cast<int>(currency), amount, std::string(AppDevConsole::AnalyticsPlacement));
    if (GameHudManager* hud = GameHudManager::Instance()) {
        hud->GetCurrencyControl(static_cast<int>(currency)).SetValueTo(total, CounterAnimationSeconds);
    }
}

} // namespace

/// What the "Shadows" row offers; the renderer draws one kind of shadow, so both lit choices switch it on.
enum class ConsoleShadowQuality { Disable = 0, HardOnly = 1, All = 2 };
void DescribeEnum(engine::EnumBuilder<ConsoleShadowQuality>& type) {
    type.Value("Disable", ConsoleShadowQuality::Disable)
        .Value("HardOnly", ConsoleShadowQuality::HardOnly)
        .Value("All", ConsoleShadowQuality::All);
}

/// The shadow-map sizes the renderer offers, in pixels.
enum class ConsoleShadowResolution { Low = 512, Medium = 1024, High = 2048, VeryHigh = 4096 };
// The "Shadows Resolution" row adds no items of its own, unlike the "Shadows" row, which passes
// its labels by hand. A new size therefore belongs both in the enum and in this description.
void DescribeEnum(engine::EnumBuilder<ConsoleShadowResolution>& type) {
    type.Value("Low", ConsoleShadowResolution::Low)
        .Value("Medium", ConsoleShadowResolution::Medium)
        .Value("High", ConsoleShadowResolution::High)
        .Value("VeryHigh", ConsoleShadowResolution::VeryHigh);
}

AppDevConsole::AppDevConsole() = default;
AppDevConsole::~AppDevConsole() = default;

// Builds the pages in order: log, General, Misc, then system information. AddGeneralWindow has to
// run before the console first opens, because RefreshSwitches dereferences the vibro, music and
// sound pointers it sets without checking them.
void AppDevConsole::OnInitialize(IDevConsoleDesigner& console) {
    FpsMeterOverlay::AddFpsMeterOverlay(console);
    // The page has not run its Init when this is called, so SetShowErrors only sets the filter bit
    // and the button; there are no rows to update yet.
    EngineLogConsolePage::AddEngineLogPage(console).SetShowErrors(true);
    ConsolePage& general = ConsolePage::AddPage(console, "General", true);
    AddGeneralWindow(general);
    AddResourcesWindow(general);
    // The window receives Close as a callback, so its commands can leave the console without
    // knowing this class.
    general.AddOwnedWidget(std::make_unique<GameplayConsoleWindow>([this] { Close(); }));
    ConsolePage& misc = ConsolePage::AddPage(console, "Misc", true);
    misc.AddOwnedWidget(std::make_unique<SavesConsoleWindow>());
    AddGraphicsWindow(misc);
    ConsolePage& info = ConsolePage::AddPage(console, {}, true);
    SystemInfoWindow& system = SystemInfoWindow::AddSystemInfoWindow(info);
    SystemInfoWindow::Section& project = system.GetOrAddSection("Project");
    project.AddOrReplaceRecord("Pelora version", pelora::Pelora::Version());
    project.AddOrReplaceRecord("Version", quillora::BuildInfo::FormatedVersion());
    project.AddOrReplaceRecord("Commit id", quillora::BuildInfo::CommitId());
    MoveToPage(general); // shown at the first opening
}

void AppDevConsole::AddResourcesWindow(ConsolePage& page) {
    ConsoleWindow& window = ConsoleWindow::AddWindow(page, "Resources");
    for (const ResourceRow& row : ResourceRows) {
        ConsolePropertyLayout& property = ConsolePropertyLayout::AddPropertyLayout(window, row.title);
        IntInputField& amount = IntInputField::AddIntInputField(property).SetValue(row.initialValue);
        // The handler keeps a pointer to the field and not the number, so each click adds what the
        // field holds then. With the Money row untouched that is 100000; after typing 250 it is
        // 250.
        IntInputField* field = &amount; // owned by the row, which lives as long as the console
        // Copied out of the row so that the handler captures a plain value.
        const Currency currency = row.currency;
        SetFixedWidth(ConsoleButton::AddButton(property, "Add"), AddButtonWidth)
            .AddClickHandler([field, currency](ConsoleButton&) { ChangeCurrency(currency, field->Value()); });
    }
}

// Each row takes its starting value from the quality settings before its change handler is
// attached, so building the window cannot write anything back to the settings. The values are read
// once here and not again at each opening, so a change made elsewhere later does not show.
void AppDevConsole::AddGraphicsWindow(ConsolePage& page) {
    ConsoleWindow& window = ConsoleWindow::AddWindow(page, "Graphics");
    // The number of each item is the value handed to SetAntiAliasing unchanged, so the keys 0, 2,
    // 4 and 8 must stay values that setting accepts; the text is only a label.
    IntDropdown::AddIntDropdownProperty(window, "Anti Aliasing")
        .AddItems({std::pair<int, std::string>{0, "Disabled"}, {2, "SMAA 2x"}, {4, "SMAA 4x"}, {8, "SMAA 8x"}})
        .SetValue(engine::QualitySettings::AntiAliasing())
        .AddValueChangedHandler([](IntDropdown& aa) { engine::QualitySettings::SetAntiAliasing(aa.Value()); });
    using Shadows = ConsoleShadowQuality;
    // The setting is a plain on or off, so three choices map onto two states. Choosing "Hard
    // Shadows Only" stores true, and a console built with shadows on shows "Hard and Soft
    // Shadows", whichever lit choice was made before.
    EnumDropdown<Shadows>::AddEnumDropdownProperty(window, "Shadows")
        .AddItems({std::pair<Shadows, std::string>{Shadows::Disable, "Disabled"},
                   {Shadows::HardOnly, "Hard Shadows Only"},
                   {Shadows::All, "Hard and Soft Shadows"}})
        .SetValue(engine::QualitySettings::Shadows() ? Shadows::All : Shadows::Disable)
        .AddValueChangedHandler([](EnumDropdown<Shadows>& shadows) {
            engine::QualitySettings::SetShadows(shadows.Value() != Shadows::Disable);
        });
    // The enum's values are the pixel sizes themselves, so plain casts convert both ways: a
    // setting of 2048 selects High, and choosing Low stores 512. Giving the enum other numbers
    // would change what is sent to the renderer.
    EnumDropdown<ConsoleShadowResolution>::AddEnumDropdownProperty(window, "Shadows Resolution")
        .SetValue(static_cast<ConsoleShadowResolution>(engine::QualitySettings::ShadowResolution()))
        .AddValueChangedHandler([](EnumDropdown<ConsoleShadowResolution>& resolution) {
            engine::QualitySettings::SetShadowResolution(static_cast<int>(resolution.Value()));
        });
    // The item keys are VBlank counts passed straight through: 0 turns synchronisation off, and 2
    // waits for every second VBlank, which on a 60 Hz display means at most 30 frames a second.
    IntDropdown::AddIntDropdownProperty(window, "V Sync")
        .AddItems({std::pair<int, std::string>{0, "Disabled"}, {1, "Every VBlank"}, {2, "Every 2nd VBlank"}})
        .SetValue(engine::QualitySettings::VSyncCount())
        .AddValueChangedHandler([](IntDropdown& vsync) { engine::QualitySettings::SetVSyncCount(vsync.Value()); });
}

// Fills the two-column grid of switches, then the language dropdown below it. The vibro, music and
// sound toggles get no starting value here; RefreshSwitches supplies it at each opening, which is
// why their addresses are kept.
void AppDevConsole::AddGeneralWindow(ConsolePage& page) {
    ConsoleWindow& window = ConsoleWindow::AddWindow(page, "General");
    ConsoleColumnsLayout& switches =
        ConsoleColumnsLayout::AddColumnsLayout(window).SetColumnsCount(2).SetFillMode(ColumnsLayoutFillMode::ByRows);
    // Hides the game's interface and the console's own overlay together. The toggle starts on and
    // is not among those RefreshSwitches updates, so it shows the last choice made here.
    ConsoleToggle::AddToggleProperty(switches, "UI").WithValue(true).AddValueChangedHandler([this](ConsoleToggle& ui) {
        if (GameManager* manager = GameManager::Instance()) {
            manager->SetUiVisible(ui.Value());
        }
        SetIsOverlayVisible(ui.Value());
    });
    // The change goes to the running service for immediate effect and to the save record as the
    // stored choice. The two are checked separately, so either one still gets the value when the
    // other is absent.
    _enableVibro =
        &ConsoleToggle::AddToggleProperty(switches, "Vibro").AddValueChangedHandler([](ConsoleToggle& vibro) {
            if (auto* haptics = FindService<quillora::IHapticService>()) {
                haptics->SetIsEnabled(vibro.Value());
            }
            if (GameSaveData* save = GameSaveData::Instance()) {
                save->SetIsHapticEnabled(vibro.Value());
            }
        });
    // The switch says "on" while the service and the save hold "muted", hence the negation:
    // turning Music off passes true to both SetMuteMusic calls. RefreshSwitches negates the other
    // way when reading.
    _enableMusic =
        &ConsoleToggle::AddToggleProperty(switches, "Music").AddValueChangedHandler([](ConsoleToggle& music) {
            if (auto* audio = FindService<quillora::IAudioService>()) {
                audio->SetMuteMusic(!music.Value());
            }
            if (GameSaveData* save = GameSaveData::Instance()) {
                save->SetMuteMusic(!music.Value());
            }
        });
    _enableSfx = &ConsoleToggle::AddToggleProperty(switches, "SFX").AddValueChangedHandler([](ConsoleToggle& sfx) {
        if (auto* audio = FindService<quillora::IAudioService>()) {
            audio->SetMuteSfx(!sfx.Value());
        }
        if (GameSaveData* save = GameSaveData::Instance()) {
            save->SetMuteSfx(!sfx.Value());
        }
    });
    if (quillora::ads::IAdsServiceDevTools* ads = FindAdsDevTools()) {
        // One toggle stands for three flags and starts on if at least one is set. With only
        // banners simulated it shows on; switching it off then clears all three, and switching it
        // on again sets all three.
        const bool simulated = ads->SimulateInterstitialImpressions() || ads->SimulateRewardedVideoImpressions() ||
                               ads->SimulateBannerImpressions();
        ConsoleToggle::AddToggleProperty(switches, "Ads simulation")
            .WithValue(simulated)
            .AddValueChangedHandler([](ConsoleToggle& simulate) {
                // Looked up again at every change instead of being captured, so the handler does
                // not depend on the pointer found while the window was built.
                if (quillora::ads::IAdsServiceDevTools* tools = FindAdsDevTools()) {
                    tools->SetSimulateInterstitialImpressions(simulate.Value());
                    tools->SetSimulateRewardedVideoImpressions(simulate.Value());
                    tools->SetSimulateBannerImpressions(simulate.Value());
                }
            });
    }
    quillora::localization::LocalizationService& localization = quillora::localization::LocalizationService::Instance();
    // With localization disabled the dropdown is never made and _localization stays null, which
    // RefreshSwitches tests before using it.
    if (localization.IsEnabled()) {
        _localization = &StringDropdown::AddStringDropdownProperty(window, "Localization");
        for (const quillora::localization::Culture& culture : localization.GetSupportedCultures()) {
            // The culture's name is the item's value and the display name its label.
            // RefreshSwitches selects by CurrentCultureName, so the value must remain the name for
            // the current language to be found.
            _localization->AddItem(culture.Name(), culture.DisplayName());
        }
        _localization->AddValueChangedHandler([](StringDropdown& language) {
            // The value is optional: with nothing selected there is no culture to switch to, and
            // the language stays as it is.
            if (language.Value()) {
                quillora::localization::LocalizationService::Instance().SetCurrentCulture(*language.Value());
            }
        });
    }
}

// Copies the live state into the switches, because the game's own code can change it between two
// openings. It reads from the services and not from the save, so the switches show what is in
// effect; without a service its switches keep their last position.
void AppDevConsole::RefreshSwitches() {
    if (auto* haptics = FindService<quillora::IHapticService>()) {
        _enableVibro->SetValue(haptics->IsEnabled());
    }
    if (auto* audio = FindService<quillora::IAudioService>()) {
        _enableMusic->SetValue(!audio->MuteMusic());
        _enableSfx->SetValue(!audio->MuteSfx());
    }
    if (_localization != nullptr && quillora::localization::LocalizationService::Instance().IsEnabled()) {
        _localization->SetValue(quillora::localization::LocalizationService::Instance().CurrentCultureName());
    }
}

void AppDevConsole::OnConsoleOpening() {
    if (auto* input = FindService<quillora::IUserInputService>()) {
        quillora::UserInputServiceExtensions::AddBackButtonHandler(*input,
                                                                   engine::Ref<quillora::IBackButtonHandler>(this));
    }
    // The scale must be read before it is set to zero. In the reverse order the cache would hold 0
    // and closing the console would leave the game frozen.
    _cachedTimeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    RefreshSwitches();
    if (Level* level = Level::Current()) {
        // The flag is read before input is disabled, for the same reason as the time scale:
        // afterwards it would no longer tell whether the level had been accepting touches.
        _cachedUserInputEnable = level->IsUserInputEnable();
        level->DisableUserInput();
    }
}

// Undoes OnConsoleOpening. The back-button handler is removed through a new reference to the same
// object, which matches the one registered at opening.
void AppDevConsole::OnConsoleClosed() {
    if (auto* input = FindService<quillora::IUserInputService>()) {
        quillora::UserInputServiceExtensions::RemoveBackButtonHandler(*input,
                                                                      engine::Ref<quillora::IBackButtonHandler>(this));
    }
    // Something else (a closing pause screen) may have set the scale while the console was open; that one stands.
    if (engine::Time::TimeScale() == 0.0f) {
        // Reached only if the scale is still the exact zero set at opening. With a cached 1 the
        // game resumes at 1; if the game was already stopped when the console opened, the cached
        // value is 0 and it stays stopped.
        engine::Time::SetTimeScale(_cachedTimeScale);
    }
    // The current level is asked for again because a command in the console may have loaded
    // another one. Input comes back only if it was enabled at opening, so a level that had blocked
    // touches itself stays blocked.
    if (Level* level = Level::Current(); level != nullptr && _cachedUserInputEnable) {
        level->EnableUserInput();
    }
}

void AppDevConsole::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs&) {
    Close();
}

} // namespace stowly
