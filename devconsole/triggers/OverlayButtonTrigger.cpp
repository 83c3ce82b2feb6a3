/*
 * Keeps the floating button's defaults and, when bound, creates its view, makes a click open the
 * console and adds the view to the overlay if the designer has one. The rest of the setup waits
 * for an initialize action, which reads the defaults through `this`, so the trigger must still
 * exist when that action runs.
 */
#include "devconsole/triggers/OverlayButtonTrigger.h"

#include "devconsole/IConsoleOverlayDesigner.h"
#include "devconsole/IDevConsole.h"
#include "devconsole/IDevConsoleDesigner.h"
#include "devconsole/triggers/OverlayButtonTriggerView.h"
#include "engine/core/Ref.h"

namespace vantor::devconsole {

OverlayButtonTrigger& OverlayButtonTrigger::SetVisibleByDefault(bool visible) {
    _visibleByDefault = visible;
    return *this;
}

OverlayButtonTrigger& OverlayButtonTrigger::SetDefaultPosition(engine::Vector2 position, engine::Vector2 anchor) {
    _defaultPosition = position;
    _defaultAnchor = anchor;
    return *this;
}

OverlayButtonTrigger& OverlayButtonTrigger::SetDefaultPosition(engine::Vector2 position) {
    return SetDefaultPosition(position, {0.5f, 0.5f});
}

void OverlayButtonTrigger::BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) {
    OverlayButtonTriggerView& view = OverlayButtonTriggerView::Create();
    IDevConsole* opened = &console; // the console service, which lives as long as the host
    view.Clicked.Subscribe(view, [opened] { opened->Open(); });
    if (IConsoleOverlayDesigner* overlay = designer.Overlay()) {
        overlay->AddWidget(view);
    }
    // The action runs later, so it holds a Ref and checks it again; a view that has gone by then
    // is skipped.
    const engine::Ref<OverlayButtonTriggerView> kept = view;
    designer.AddInitializeAction([kept, this](IDevConsoleDesigner& initializing) {
        if (OverlayButtonTriggerView* alive = kept.Get()) {
            alive->Init(initializing, *this);
        }
    });
}

} // namespace vantor::devconsole
