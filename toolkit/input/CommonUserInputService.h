#pragma once

#include <memory>

#include "toolkit/input/IUserInputService.h"
#include "toolkit/input/UserInputServiceConfig.h"

namespace quillora {

/// The toolkit's user-input service: one switch over its touches and back-button controllers, which it gets when it
/// runs. Main thread only.
class CommonUserInputService : public IUserInputService {
public:
    CommonUserInputService() = default;

    /// Takes the configured controllers, or the defaults (`InputMapTouchesController`,
    /// `InputMapBackButtonController`) for those that are absent.
    void Run(const UserInputServiceConfig& config);

    bool IsEnabled() const override { return _isEnabled; }
    /// Stores the switch and hands it to both controllers that are present.
    void SetIsEnabled(bool enabled) override;
    ITouchesController* TouchesController() const override { return _touchesController.get(); }
    IBackButtonController* BackButtonController() const override { return _backButtonController.get(); }

private:
    bool _isEnabled = true;
    std::shared_ptr<ITouchesController> _touchesController;
    std::shared_ptr<IBackButtonController> _backButtonController;
};

} // namespace quillora
