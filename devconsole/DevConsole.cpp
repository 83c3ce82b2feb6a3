/*
 * Starts the console and forwards its public calls to the view, which does the actual opening,
 * paging and overlay work. Init creates the view and the designer, lets content and triggers
 * register through them, and marks the console ready at the very end. Open and Close throw before
 * that point, while the other calls only need the view to exist.
 */
#include "devconsole/DevConsole.h"

#include "devconsole/ConsoleUtils.h"
#include "devconsole/DevConsoleConfig.h"
#include "devconsole/DevConsoleDesigner.h"
#include "devconsole/IDevConsoleTrigger.h"
#include "devconsole/triggers/HotKeyTrigger.h"
#include "devconsole/triggers/OverlayButtonTrigger.h"
#include "devconsole/triggers/ThreeFingersTapTrigger.h"
#include "devconsole/view/ConsoleDashboard.h"
#include "devconsole/view/ConsoleView.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {
namespace {

constexpr const char* HotKey = "d";
const engine::Vector2 DefaultButtonPosition{-100.0f, 100.0f};
const engine::Vector2 DefaultButtonAnchor{1.0f, 0.0f};

// Ctrl+D, a three-finger tap and an on-screen button that is visible by default.
void AddDefaultTriggers(DevConsoleConfig& config) {
    auto button = std::make_shared<OverlayButtonTrigger>();
    button->SetVisibleByDefault(true).SetDefaultPosition(DefaultButtonPosition, DefaultButtonAnchor);
    config.ConsoleTriggers().push_back(std::make_shared<HotKeyTrigger>(HotKey, KeyModifiers::Ctrl));
    config.ConsoleTriggers().push_back(std::make_shared<ThreeFingersTapTrigger>());
    config.ConsoleTriggers().push_back(std::move(button));
}

} // namespace

// Defined here, where DevConsoleDesigner is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
DevConsole::DevConsole() = default;
DevConsole::~DevConsole() = default;

void DevConsole::RequireInited() const {
    if (!_inited) {
        throw engine::InvalidOperationError("Dev console is not inited yet.");
    }
}

bool DevConsole::IsOpen() const {
    // The view reference is empty until Init, which reads as closed.
    return _viewController && _viewController->IsDashboardOpen();
}

void DevConsole::Open() {
    RequireInited();
    _viewController->Open();
}

void DevConsole::Close() {
    RequireInited();
    _viewController->Close();
}

void DevConsole::Init(DevConsoleConfig& config) {
    ConsoleView& view = ConsoleView::Create();
    _viewController = view;
    // Subscribed before any content exists and tied to the view's lifetime, so the handlers end
    // with the view.
    view.ConsoleOpening.SubscribeFor(view.GetLifetime(), [this] { OnConsoleOpening(); });
    view.ConsoleClosed.SubscribeFor(view.GetLifetime(), [this] { OnConsoleClosed(); });
    view.GetSceneObject().DontDestroyOnLoad();
    // Set before the content is built, so that routines started during initialization have a
    // component to run on.
    ConsoleUtils::SetRoutinesExecutor(&view);
    _designer = std::make_unique<DevConsoleDesigner>(*this);
    view.Init(config);
    // The derived console adds its content first, and only then does the view broadcast to its
    // widgets.
    OnInitialize(*_designer);
    view.BroadcastConsoleInitialize(*_designer);
    // Checked after the content step, so openers added to the list by then still keep the defaults
    // out.
    if (config.ConsoleTriggers().empty()) {
        AddDefaultTriggers(config);
    }
    for (const std::shared_ptr<IDevConsoleTrigger>& trigger : config.ConsoleTriggers()) {
        trigger->BindToDevConsole(*_designer, *this);
    }
    // Deferred actions run once the content is in place and every trigger is bound.
    _designer->InvokeInitializeActions();
    // Last on purpose: a call to Open from content, a trigger's binding or a deferred action still
    // throws, and so does one after a failed Init.
    _inited = true;
}

void DevConsole::MoveToPage(int index) {
    // Tests the view and not _inited, so the call already goes through while OnInitialize runs.
    if (_viewController) {
        _viewController->MoveToPage(index, _viewController->IsDashboardOpen());
    }
}

void DevConsole::MoveToPage(IConsolePage& page) {
    if (_viewController) {
        _viewController->MoveToPage(page, _viewController->IsDashboardOpen());
    }
}

bool DevConsole::IsOverlayVisible() const {
    return _viewController && _viewController->IsOverlayVisible();
}

void DevConsole::SetIsOverlayVisible(bool visible) {
    if (_viewController) {
        _viewController->SetIsOverlayVisible(visible);
    }
}

ConsoleDashboard* DevConsole::Dashboard() const {
    return _viewController ? _viewController->Dashboard() : nullptr;
}

ConsoleOverlay* DevConsole::Overlay() const {
    return _viewController ? _viewController->Overlay() : nullptr;
}

ConsoleView* DevConsole::View() const {
    return _viewController.Get();
}

// Empty hooks, so a derived console overrides only those it needs.
void DevConsole::OnInitialize(IDevConsoleDesigner&) {}
void DevConsole::OnConsoleOpening() {}
void DevConsole::OnConsoleClosed() {}

} // namespace vantor::devconsole
