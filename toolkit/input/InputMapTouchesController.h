#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "toolkit/input/ITouchesController.h"

namespace quillora {

/// The default touches controller. Switching off disables every input action that is enabled at that moment and
/// remembers it; switching on enables what it remembers (those that still exist) and forgets them. Switching on
/// without a switch-off before changes nothing. Main thread only.
class InputMapTouchesController final : public ITouchesController {
public:
    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool enabled) override;

private:
    void DisableEnabledActions();
    void EnableDisabledActions();

    std::optional<std::vector<engine::Ref<engine::InputAction>>> _inputActions; // absent: none switched off
    bool _isEnabled = true;
};

} // namespace quillora
