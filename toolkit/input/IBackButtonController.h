#pragma once

#include "engine/core/Ref.h"

namespace quillora {

class IBackButtonHandler;

/// The stack of back-button handlers that each press is offered to, newest first. Main thread only.
class IBackButtonController {
public:
    virtual ~IBackButtonController() = default;
    /// While off, presses do nothing; handlers are still added and removed.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    /// Puts `handler` on top; a handler already there is refused with a warning.
    virtual void Add(engine::Ref<IBackButtonHandler> handler) = 0;
    /// Takes the topmost entry of `handler` off; one that isn't there is ignored.
    virtual void Remove(engine::Ref<IBackButtonHandler> handler) = 0;
};

} // namespace quillora
