#pragma once

namespace vantor::devconsole {

/// A widget whose controls can be switched off as a whole. Main thread only.
class IConsoleInteractableWidget {
public:
    virtual ~IConsoleInteractableWidget() = default;

    /// Whether touches reach its controls.
    virtual bool Interactable() const = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

} // namespace vantor::devconsole
