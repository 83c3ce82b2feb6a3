#pragma once

namespace quillora {

/// One switch for every touch and input action of the game. Main thread only.
class ITouchesController {
public:
    virtual ~ITouchesController() = default;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
};

} // namespace quillora
