#pragma once

namespace vantor::devconsole {

/// The developer console of development builds, as its triggers see it. A trigger keeps the console it was bound to
/// as the sign that the console is up; nothing here is asked of it beyond that. Main thread only.
class IDevConsole {
public:
    virtual ~IDevConsole() = default;
};

} // namespace vantor::devconsole
