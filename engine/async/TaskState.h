#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace engine {

enum class TaskStatus : std::uint8_t { Running, Succeeded, Faulted, Canceled };

/// The outcome of one task, shared by the task handles, its coroutine or completion source, and those awaiting it.
/// An exception that nobody observed (by awaiting, `Result` or `Exception`) is logged when the last holder lets go.
/// Main thread only.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    TaskStatus Status() const { return _status; }
    bool IsDone() const { return _status != TaskStatus::Running; }
    /// The failure (or the cancellation), marking it observed.
    std::exception_ptr TakeError() {
        _observed = true;
        return _error;
    }
    /// Rethrows the failure, if any, marking it observed.
    void RethrowIfFailed();

    /// Resumes `continuation` when the task ends (at once if it has).
    void AddContinuation(std::coroutine_handle<> continuation);

    /// Ends the task with an error: cancellation when it is an `OperationCanceledError`. False if already done.
    bool Fail(std::exception_ptr error);
    /// Ends the task successfully; false if already done. The value, if any, was stored before.
    bool Succeed();

private:
    void ResumeContinuations();

    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    bool _observed = false;
    std::vector<std::coroutine_handle<>> _continuations;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

/// Every task coroutine that hasn't finished is listed here, so that one suspended for ever (awaiting a source that
/// is never set) is still reachable rather than leaked.
class TaskFrameRegistry {
public:
    struct Node {
        Node* previous = nullptr;
        Node* next = nullptr;
    };
    static void Add(Node& node);
    static void Remove(Node& node);
    /// Task coroutines alive now.
    static std::size_t Count();
};

} // namespace engine
