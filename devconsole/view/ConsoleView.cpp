/*
 * Fronts the dashboard and the overlay and carries console events to the widgets. Opening and
 * closing mirror each other: opening tells the listeners and widgets first and opens the dashboard
 * last, while closing shuts the dashboard first and then tells the widgets and listeners. The
 * dashboard's own open state guards both, so a repeated call raises nothing. Each linked part may
 * be absent, in which case the calls that need it do nothing or answer false.
 */
#include "devconsole/view/ConsoleView.h"

#include "devconsole/DevConsoleConfig.h"
#include "devconsole/IConsoleClosedHandler.h"
#include "devconsole/IConsoleInitializeHandler.h"
#include "devconsole/IConsoleOpeningHandler.h"
#include "devconsole/InternalResources.h"
#include "devconsole/view/ConsoleDashboard.h"
#include "devconsole/view/ConsoleOverlay.h"
#include "devconsole/view/ConsoleWidgetWalk.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

void ConsoleView::Describe(engine::TypeBuilder<ConsoleView>& type) {
    type.Field("_eventSystem", &ConsoleView::_eventSystem);
    type.Field("_canvas", &ConsoleView::_canvas);
    type.Field("_overlay", &ConsoleView::_overlay);
    type.Field("_dashboard", &ConsoleView::_dashboard);
}

ConsoleView& ConsoleView::Create() {
    return InternalResources::CreateFromResource<ConsoleView>(InternalResources::Instance().ConsoleView(),
                                                              "DevConsole");
}

// Closes the dashboard directly rather than through `Close`, so neither the closed handlers nor
// `ConsoleClosed` run for a console that was never opened.
void ConsoleView::HandleCreated() {
    if (_dashboard) {
        _dashboard->Close();
    }
}

void ConsoleView::HandleEnabled() {
    // The view's own event system is switched on only when no other is current, so one that the
    // game already runs stays in charge.
    if (_eventSystem && engine::EventSystem::Current() == nullptr) {
        _eventSystem->SetActive(true);
    }
}

void ConsoleView::HandleDisabled() {
    if (_eventSystem) {
        _eventSystem->SetActive(false);
    }
}

void ConsoleView::Init(const DevConsoleConfig& config) {
    if (_canvas) {
        _canvas->SetSortingOrder(config.Canvas().SortingOrder);
    }
    if (_dashboard) {
        // A close request from the dashboard takes the same path as a direct call, so handlers and
        // listeners hear of it too.
        _dashboard->CloseConsoleTriggered.Subscribe(*this, &ConsoleView::Close);
    }
}

void ConsoleView::Open() {
    if (_dashboard == nullptr || _dashboard->IsOpen()) {
        return;
    }
    ConsoleOpening.Raise();
    ConsoleWidgetWalk::Forward(_dashboard->Pages(), [](IConsoleWidget& widget) {
        // Handler interfaces are optional: a widget that doesn't implement this one is passed
        // over.
        if (auto* handler = dynamic_cast<IConsoleOpeningHandler*>(&widget)) {
            handler->OnConsoleOpening();
        }
    });
    _dashboard->Open();
}

void ConsoleView::Close() {
    if (_dashboard == nullptr || !_dashboard->IsOpen()) {
        return;
    }
    // Must come before the walk, so that handlers run when the dashboard has already been told to
    // close.
    _dashboard->Close();
    ConsoleWidgetWalk::Backward(_dashboard->Pages(), [](IConsoleWidget& widget) {
        if (auto* handler = dynamic_cast<IConsoleClosedHandler*>(&widget)) {
            handler->OnConsoleClosed();
        }
    });
    ConsoleClosed.Raise();
}

void ConsoleView::BroadcastConsoleInitialize(IDevConsoleDesigner& designer) {
    if (_dashboard == nullptr) {
        return;
    }
    // A container whose handler adds widgets to itself has them initialized in this same walk,
    // because its children are visited after it.
    ConsoleWidgetWalk::Forward(_dashboard->Pages(), [&designer](IConsoleWidget& widget) {
        if (auto* handler = dynamic_cast<IConsoleInitializeHandler*>(&widget)) {
            handler->OnConsoleInitialize(designer);
        }
    });
}

void ConsoleView::AddPage(IConsolePage& page) {
    if (_dashboard) {
        _dashboard->AddPage(page);
    }
}

void ConsoleView::MoveToPage(int index, bool animate) {
    if (_dashboard) {
        _dashboard->MoveToPage(index, animate);
    }
}

void ConsoleView::MoveToPage(IConsolePage& page, bool animate) {
    if (_dashboard) {
        _dashboard->MoveToPage(page, animate);
    }
}

bool ConsoleView::IsDashboardOpen() const {
    return _dashboard && _dashboard->IsOpen();
}

bool ConsoleView::IsOverlayVisible() const {
    // The overlay object's own active flag is the only record of visibility; no copy is kept here.
    return _overlay && _overlay->GetSceneObject().ActiveSelf();
}

void ConsoleView::SetIsOverlayVisible(bool visible) {
    if (_overlay) {
        _overlay->GetSceneObject().SetActive(visible);
    }
}

} // namespace vantor::devconsole
