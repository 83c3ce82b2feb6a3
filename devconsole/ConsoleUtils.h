#pragma once

#include <string>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
class ISprite;
} // namespace engine

namespace vantor::devconsole {

class ToolbarToggleButton;

/// Small helpers every console widget shares. Main thread only.
class ConsoleUtils {
public:
    ConsoleUtils() = delete;

    /// The component that runs the console's frame-stepped routines: the console's view, once it exists.
    static engine::Component* RoutinesExecutor();
    static void SetRoutinesExecutor(engine::Component* executor);
    /// Runs `routine` on the executor; a stale handle when there is none.
    static engine::RoutineHandle StartRoutine(engine::Routine routine);
    /// The system clipboard's text.
    static std::string Clipboard();
    static void SetClipboard(std::string_view text);
    /// A new dashboard toolbar switch with `text` above `icon` (either may be empty); the caller adds it.
    static ToolbarToggleButton& CreateToolbarToggleButton(std::string_view text, const engine::ISprite* icon);

private:
    static engine::Ref<engine::Component>& Executor();
};

} // namespace vantor::devconsole
