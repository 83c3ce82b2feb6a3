/*
 * Gives console widgets one shared place to start routines, reach the clipboard and create toolbar
 * switches. The executor set here is used by every later StartRoutine call.
 */
#include "devconsole/ConsoleUtils.h"

#include "devconsole/InternalResources.h"
#include "devconsole/widgets/ToolbarToggleButton.h"
#include "engine/async/Routines.h"
#include "engine/platform/Clipboard.h"

namespace vantor::devconsole {

engine::Ref<engine::Component>& ConsoleUtils::Executor() {
    // One reference for the whole program, made on first use and returned by reference so that the
    // setter can assign through it.
    static engine::Ref<engine::Component> executor;
    return executor;
}

engine::Component* ConsoleUtils::RoutinesExecutor() {
    return Executor().Get();
}

void ConsoleUtils::SetRoutinesExecutor(engine::Component* executor) {
    Executor() = executor;
}

engine::RoutineHandle ConsoleUtils::StartRoutine(engine::Routine routine) {
    engine::Component* executor = RoutinesExecutor();
    if (executor == nullptr) {
        // The routine is dropped, not queued: setting an executor later doesn't start it.
        return {};
    }
    return engine::Routines::Start(*executor, std::move(routine));
}

std::string ConsoleUtils::Clipboard() {
    return engine::Clipboard::GetText();
}

void ConsoleUtils::SetClipboard(std::string_view text) {
    engine::Clipboard::SetText(text);
}

ToolbarToggleButton& ConsoleUtils::CreateToolbarToggleButton(std::string_view text, const engine::ISprite* icon) {
    // Instantiated from the toolbar toggle resource held by InternalResources, then labelled.
    auto& toggle = InternalResources::CreateFromResource<ToolbarToggleButton>(
        InternalResources::Instance().DashboardToolbarToggle());
    toggle.SetTopText(std::string(text)).SetIcon(icon);
    return toggle;
}

} // namespace vantor::devconsole
