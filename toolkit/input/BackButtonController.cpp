/*
 * Keeps a stack of back button handlers and offers each press from the newest entry down until one
 * of them ends the walk. The flag _inProgress marks a running walk: meanwhile Add and Remove only
 * queue their changes, which are applied in order once it is over. Entries whose handler has been
 * destroyed are skipped or dropped, so they neither receive presses nor count.
 */
#include "toolkit/input/BackButtonController.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "toolkit/input/BackButtonPressedEventArgs.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace quillora {

std::size_t BackButtonController::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entities.begin(), _entities.end(), [](const Entity& entity) { return bool(entity.Handler); }));
}

bool BackButtonController::InStack(const engine::Ref<IBackButtonHandler>& handler) const {
    return std::any_of(_entities.begin(), _entities.end(),
                       [&handler](const Entity& entity) { return entity.Handler == handler; });
}

bool BackButtonController::WillBeInStack(const engine::Ref<IBackButtonHandler>& handler) const {
    // Starts from the stack as it is and replays the queue, so the last queued operation wins: a
    // handler in the stack with a queued removal counts as absent, and can be added again during
    // the same walk.
    bool present = InStack(handler);
    for (const PendingOperation& operation : _pendingOperations) {
        if (operation.Handler == handler) {
            present = operation.add;
        }
    }
    return present;
}

void BackButtonController::Add(engine::Ref<IBackButtonHandler> handler) {
    if (!handler) {
        return;
    }
    if (_inProgress ? WillBeInStack(handler) : InStack(handler)) {
        engine::Log::Warning("The handelr {} already exists in queue.", handler->ToString());
        return;
    }
    if (_inProgress) {
        _pendingOperations.push_back({handler, true});
        return;
    }
    DropDestroyedHandlers();
    _entities.push_back({handler, BackButtonPressedEventResult::None});
}

void BackButtonController::Remove(engine::Ref<IBackButtonHandler> handler) {
    if (_inProgress) {
        _pendingOperations.push_back({handler, false});
        return;
    }
    const auto topmost = std::find_if(_entities.rbegin(), _entities.rend(),
                                      [&handler](const Entity& entity) { return entity.Handler == handler; });
    if (topmost != _entities.rend()) {
        // The base of a reverse iterator points one past its element, so it is advanced once
        // first. For the last entry this gives end() - 1, the entry itself.
        _entities.erase(std::next(topmost).base());
    }
}

void BackButtonController::PropagateBackButtonPressed() {
    // A press raised by a handler during the walk is ignored, which prevents a nested walk.
    if (_inProgress) {
        return;
    }
    DropDestroyedHandlers();
    _inProgress = true;
    BackButtonPressedEventArgs args;
    // Handlers only queue changes to the stack while the walk runs, so the entries stay where they are.
    for (auto entity = _entities.rbegin(); entity != _entities.rend(); ++entity) {
        if (!entity->Handler) {
            continue;
        }
        // An entry that held an earlier press blocks this one without being called again, and the
        // entries below it are not reached.
        if (entity->Status == BackButtonPressedEventResult::Hold || !OfferTo(*entity, args)) {
            break;
        }
    }
    // The flag must be cleared first, or Add and Remove would put the queued operations straight
    // back into the queue.
    _inProgress = false;
    ApplyPendingOperations();
}

// False when the press goes no further down.
bool BackButtonController::OfferTo(Entity& entity, IBackButtonPressedEventArgs& args) {
    // Exceptions are logged and go no further, so the walk always gets to clear _inProgress and
    // apply the queue.
    try {
        entity.Handler->OnBackButtonPressed(args);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
    switch (args.Result()) {
    case BackButtonPressedEventResult::PassThrough:
        return true;
    case BackButtonPressedEventResult::Suppress:
        return false;
    case BackButtonPressedEventResult::None:
    case BackButtonPressedEventResult::Hold:
        // A handler that leaves the result at None is treated as holding the press.
        break;
    }
    entity.Status = BackButtonPressedEventResult::Hold;
    return false;
}

void BackButtonController::DropDestroyedHandlers() {
    std::erase_if(_entities, [](const Entity& entity) { return !entity.Handler; });
}

void BackButtonController::ApplyPendingOperations() {
    // The queue is moved out before the loop, so that iteration does not depend on the member
    // while Add and Remove run.
    std::vector<PendingOperation> operations = std::move(_pendingOperations);
    _pendingOperations.clear();
    for (PendingOperation& operation : operations) {
        if (operation.add) {
            Add(operation.Handler);
        } else {
            Remove(operation.Handler);
        }
    }
}

} // namespace quillora
