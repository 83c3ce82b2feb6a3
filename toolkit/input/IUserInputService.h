#pragma once

namespace quillora {

class IBackButtonController;
class ITouchesController;

/// The game's switch for all user input, with its touches and back-button controllers. Reached through
/// `UserInputService::Instance()`, which may be null. Main thread only.
class IUserInputService {
public:
    virtual ~IUserInputService() = default;
    virtual bool IsEnabled() const = 0;
    /// Switches touches and the back button together.
    virtual void SetIsEnabled(bool enabled) = 0;
    /// Null until the service runs.
    virtual ITouchesController* TouchesController() const = 0;
    virtual IBackButtonController* BackButtonController() const = 0;
};

} // namespace quillora
