/*
 * Settles a task's shared outcome once, wakes the coroutines waiting on it, and keeps a linked
 * list of live task frames. `Fail` and `Succeed` set the status first and then resume the waiters
 * on the caller's stack, so a waiter that runs finds the task done and can read its outcome. The
 * error stays in the state until the destructor, which logs it if nobody looked.
 */
#include "engine/async/TaskState.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Never destroyed: frames listed here must stay reachable until the process ends.
TaskFrameRegistry::Node* frameHead = nullptr;
std::size_t frameCount = 0;

} // namespace

TaskStateBase::~TaskStateBase() {
    // A cancelled task has the status `Canceled`, so it ends silently even when unobserved.
    if (_status == TaskStatus::Faulted && !_observed) {
        Log::Exception(_error);
    }
}

void TaskStateBase::RethrowIfFailed() {
    _observed = true;
    if (_error) {
        std::rethrow_exception(_error);
    }
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> continuation) {
    if (IsDone()) {
        continuation.resume();
        return;
    }
    _continuations.push_back(continuation);
}

bool TaskStateBase::Fail(std::exception_ptr error) {
    if (IsDone()) {
        return false;
    }
    _error = error;
    try {
        // Rethrown only to learn its type, which tells cancellation from failure.
        std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
        _status = TaskStatus::Canceled;
    } catch (...) {
        _status = TaskStatus::Faulted;
    }
    ResumeContinuations();
    return true;
}

bool TaskStateBase::Succeed() {
    if (IsDone()) {
        return false;
    }
    _status = TaskStatus::Succeeded;
    ResumeContinuations();
    return true;
}

void TaskStateBase::ResumeContinuations() {
    std::vector<std::coroutine_handle<>> continuations;
    // Continuations run from a local list, so the loop stays valid even if one of them drops the
    // last holder of this state.
    continuations.swap(_continuations);
    for (const std::coroutine_handle<> continuation : continuations) {
        continuation.resume();
    }
}

void TaskFrameRegistry::Add(Node& node) {
    node.previous = nullptr;
    node.next = frameHead;
    if (frameHead != nullptr) {
        frameHead->previous = &node;
    }
    frameHead = &node;
    ++frameCount;
}

void TaskFrameRegistry::Remove(Node& node) {
    if (node.previous != nullptr) {
        node.previous->next = node.next;
    } else {
        // Without a previous node this one is the head, so the head moves on, to null if it was
        // the only node.
        frameHead = node.next;
    }
    if (node.next != nullptr) {
        node.next->previous = node.previous;
    }
    --frameCount;
}

std::size_t TaskFrameRegistry::Count() {
    return frameCount;
}

} // namespace engine
