/*
 * Wraps one load as a routine on an owner and tracks its completion. Start launches Proc, whose
 * guard object sets the flag when the routine ends, and Stop can end it early.
 */
#include "game/screens/gallery/ContentLoaderOperation.h"

#include "engine/async/Routines.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace stowly::gallery {
namespace {

// Marks the operation complete however its routine ends: at its end, by an exception, or destroyed when stopped.
struct CompleteOnExit {
    std::weak_ptr<ContentLoaderOperation> operation;
    bool* flag;
    ~CompleteOnExit() {
        // The flag lives inside the operation, so it is written only while that operation still
        // exists.
        if (!operation.expired()) {
            *flag = true;
        }
    }
};

} // namespace

void ContentLoaderOperation::Start(engine::Component& owner) {
    _isComplete = false;
    _owner = engine::Ref<engine::Component>(owner);
    // Counts as complete on an inactive owner, so the loader's loop moves on instead of waiting.
    if (!owner.GetSceneObject().ActiveInHierarchy()) {
        _isComplete = true;
        return;
    }
    _routine = engine::Routines::Start(owner, Proc(shared_from_this()));
}

void ContentLoaderOperation::Stop() {
    if (_isComplete && !_routine) {
        return;
    }
    _isComplete = true;
    // The handle is cleared before the stop, so the operation no longer refers to a routine being
    // torn down.
    const engine::RoutineHandle routine = std::exchange(_routine, {});
    _owner = nullptr;
    engine::Routines::Stop(routine);
}

engine::Routine ContentLoaderOperation::Proc(std::shared_ptr<ContentLoaderOperation> self) {
    self->_isComplete = false;
    const CompleteOnExit guard{self, &self->_isComplete};
    if (self->Action) {
        co_await self->Action();
    }
}

} // namespace stowly::gallery
