#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonController.h"

namespace quillora {

class IBackButtonPressedEventArgs;

/// The stack of back-button handlers and the walk of one press down it. Handlers added or removed while a press is
/// walked (themselves included) are queued and applied in the order they came once the walk ends, so the last of
/// several operations on one handler wins. A handler whose object was destroyed without removing itself leaves the
/// stack, since it can answer nothing. The controllers that feed presses in derive from it. Main thread only.
class BackButtonController : public IBackButtonController {
public:
    /// What an entry that gave no answer is taken to have said.
    static constexpr BackButtonPressedEventResult DefaultPressedEventResult = BackButtonPressedEventResult::Hold;

    BackButtonController() = default;
    BackButtonController(const BackButtonController&) = delete;
    BackButtonController& operator=(const BackButtonController&) = delete;

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool enabled) override { _isEnabled = enabled; }
    /// A handler already in the stack (or due to be, during a press) is refused with the warning "The handelr {0}
    /// already exists in queue.".
    void Add(engine::Ref<IBackButtonHandler> handler) override;
    void Remove(engine::Ref<IBackButtonHandler> handler) override;

    /// Handlers in the stack whose objects live.
    std::size_t Count() const;

    /// Owns the subscriptions of the controllers that listen to input.
    const engine::Lifetime& GetLifetime() const { return _lifetime; }

protected:
    /// Offers one press to the stack from the top down, whether or not the controller is on: callers check that. A
    /// press that comes while one is being walked is dropped.
    void PropagateBackButtonPressed();

private:
    struct Entity {
        engine::Ref<IBackButtonHandler> Handler;
        BackButtonPressedEventResult Status = BackButtonPressedEventResult::None;
    };
    struct PendingOperation {
        engine::Ref<IBackButtonHandler> Handler;
        bool add = false;
    };

    bool InStack(const engine::Ref<IBackButtonHandler>& handler) const;
    bool WillBeInStack(const engine::Ref<IBackButtonHandler>& handler) const;
    bool OfferTo(Entity& entity, IBackButtonPressedEventArgs& args);
    void DropDestroyedHandlers();
    void ApplyPendingOperations();

    engine::Lifetime _lifetime;
    std::vector<Entity> _entities; // the last one is the top
    std::vector<PendingOperation> _pendingOperations;
    bool _inProgress = false;
    bool _isEnabled = true;
};

} // namespace quillora
