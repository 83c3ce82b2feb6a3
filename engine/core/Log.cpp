/*
 * Writes each line to its outputs at once, on the thread that logs it, then queues it for the
 * handlers of MessageLogged. Submit is the common path: it counts errors, emits the line, appends
 * it to the queue and, on the main thread, drains the queue straight away. Lines from other
 * threads stay queued until the main thread next dispatches. All of it shares one state object,
 * whose mutex guards the file and the queue.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    // Until SetMainThread is called, the thread that first touches the log counts as the main one.
    std::thread::id mainThread = std::this_thread::get_id();
    std::deque<LogEntry> pending; // lines waiting for MessageLogged, in order
    bool dispatching = false;
    std::atomic<std::size_t> errors{0};
    Event<const LogEntry&> messageLogged;
};

LogState& State() {
    static LogState* state = new LogState(); // never torn down: statics may log while they are destroyed
    return *state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "?";
}

void Emit(LogState& state, const LogEntry& entry) {
    // Formatted before the lock is taken, to hold it only for the output. An exception reads
    // "[exception] boom engine::Error"; without a stack trace the separating space is left out
    // too.
    const std::string line = fmt::format("[{}] {}{}{}\n", LevelName(entry.level), entry.message,
                                         entry.stackTrace.empty() ? "" : " ", entry.stackTrace);
    const std::lock_guard lock(state.mutex);
    if (state.echo) {
        std::fputs(line.c_str(), stderr);
    }
    if (state.file != nullptr) {
        std::fputs(line.c_str(), state.file);
        // Flushed per line, so that the lines before a crash are not lost in the buffer.
        std::fflush(state.file);
    }
}

void Submit(LogEntry entry) {
    LogState& state = State();
    if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) {
        state.errors.fetch_add(1, std::memory_order_relaxed);
    }
    // Must precede the queueing below, which moves the entry away.
    Emit(state, entry);
    {
        const std::lock_guard lock(state.mutex);
        state.pending.push_back(std::move(entry));
    }
    if (Log::IsMainThread()) {
        Log::DispatchPending();
    }
}

/// The type as written in the source ("engine::Error"), not the compiler's mangled form.
std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Submit(LogEntry{level, std::string(message), {}});
}

void Log::Exception(const std::exception& error) {
    // Through a reference, typeid gives the thrown object's own class, not std::exception.
    Submit(LogEntry{LogLevel::Exception, error.what(), ReadableTypeName(typeid(error))});
}

void Log::Exception(std::exception_ptr error) {
    try {
        // Rethrowing is the way to look inside an exception_ptr; it must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        Exception(caught);
    } catch (...) {
        Submit(LogEntry{LogLevel::Exception, "An exception that is no std::exception.", {}});
    }
}

bool Log::OpenFile(const std::string& path) {
    LogState& state = State();
    std::FILE* file = std::fopen(path.c_str(), "w");
    const std::lock_guard lock(state.mutex);
    if (state.file != nullptr) {
        std::fclose(state.file);
    }
    // Stored even when opening failed: the previous file is closed by then, and a null file turns
    // file output off.
    state.file = file;
    return file != nullptr;
}

void Log::CloseFile() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

void Log::SetMainThread() {
    State().mainThread = std::this_thread::get_id();
}
bool Log::IsMainThread() {
    return State().mainThread == std::this_thread::get_id();
}

void Log::DispatchPending() {
    LogState& state = State();
    if (state.dispatching) {
        return; // a handler logged: its line waits in the queue and is raised by the loop below
    }
    state.dispatching = true;
    for (;;) {
        LogEntry entry;
        {
            const std::lock_guard lock(state.mutex);
            if (state.pending.empty()) {
                break;
            }
            entry = std::move(state.pending.front());
            state.pending.pop_front();
        }
        // Raised with the mutex released, because a handler may log and Emit would lock the same
        // mutex again. Raise catches what a handler throws and logs it, which comes back here and
        // returns early on the flag.
        state.messageLogged.Raise(entry);
    }
    state.dispatching = false;
}

std::size_t Log::ErrorCount() {
    return State().errors.load(std::memory_order_relaxed);
}
void Log::SetEchoToStandardError(bool echo) {
    State().echo = echo;
}
Event<const LogEntry&>& Log::MessageLogged() {
    return State().messageLogged;
}

void LogEscapedException(std::exception_ptr error) {
    Log::Exception(error);
}

const Lifetime& ApplicationLifetime() {
    // Never deleted, so subscriptions owned by it stay alive even during static destruction.
    static Lifetime* lifetime = new Lifetime();
    return *lifetime;
}

} // namespace engine
