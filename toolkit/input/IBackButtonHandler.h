#pragma once

#include <string>

namespace quillora {

class IBackButtonPressedEventArgs;

/// A screen, popup or alert that wants the back key while it is shown. Handlers are held by `Ref`, so the class
/// that implements this also carries a `Lifetime` (every component does).
class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    /// Answers one press through `args`; leaving it unanswered holds the press.
    virtual void OnBackButtonPressed(IBackButtonPressedEventArgs& args) = 0;
    /// How the handler is named in the log: its class by default.
    virtual std::string ToString() const;
};

} // namespace quillora
