#pragma once

namespace vantor::devconsole {

class IDevConsole;
class IDevConsoleDesigner;

/// Something that opens the console or acts through it (a hot key, an overlay button, a gesture). The console binds
/// every trigger registered with it once, when it is set up; before that a trigger stays inert. Main thread only.
class IDevConsoleTrigger {
public:
    virtual ~IDevConsoleTrigger() = default;

    /// Called once by the console with itself and its designer; both outlive the trigger's use of them.
    virtual void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) = 0;
};

} // namespace vantor::devconsole
