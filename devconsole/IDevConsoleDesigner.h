#pragma once

namespace vantor::devconsole {

/// The builder that the console hands to its content and triggers while it is set up. Main thread only.
class IDevConsoleDesigner {
public:
    virtual ~IDevConsoleDesigner() = default;
};

} // namespace vantor::devconsole
