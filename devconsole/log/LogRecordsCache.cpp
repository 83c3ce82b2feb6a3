/*
 * Feeds a queue from the engine's log event for as long as the reference count is above 0.
 * OnMessageLogged appends at the back and TryDequeue takes from the front, so records leave in the
 * order they were logged. One static slot names the current cache, and a cache gives the slot up
 * on its last release or its destruction.
 */
#include "devconsole/log/LogRecordsCache.h"

#include "engine/core/Log.h"

namespace vantor::devconsole {
namespace {

LogRecordsCache*& CurrentSlot() {
    static LogRecordsCache* current = nullptr;
    return current;
}

LogType TypeOf(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Error:
        return LogType::Error;
    case engine::LogLevel::Exception:
        return LogType::Exception;
    case engine::LogLevel::Warning:
        return LogType::Warning;
    case engine::LogLevel::Debug:
    case engine::LogLevel::Info:
        break;
    }
    return LogType::Log;
}

} // namespace

LogRecordsCache::LogRecordsCache() = default;

LogRecordsCache::~LogRecordsCache() {
    // A cache that lost TrySetAsCurrent to another must not empty the other's slot when it dies.
    if (CurrentSlot() == this) {
        CurrentSlot() = nullptr;
    }
}

LogRecordsCache* LogRecordsCache::Current() {
    return CurrentSlot();
}

bool LogRecordsCache::TrySetAsCurrent() {
    if (CurrentSlot() != nullptr) {
        return false;
    }
    CurrentSlot() = this;
    return true;
}

void LogRecordsCache::IncReference() {
    // The test sees the count before the increment, so going from 1 to 2 doesn't subscribe again
    // and a message isn't queued twice.
    if (_references++ == 0) {
        engine::Log::MessageLogged().Subscribe(*this, &LogRecordsCache::OnMessageLogged);
    }
}

void LogRecordsCache::DecReference() {
    if (_references <= 0) {
        return;
    }
    if (--_references == 0) {
        engine::Log::MessageLogged().Unsubscribe(*this, &LogRecordsCache::OnMessageLogged);
        _records.clear();
        if (CurrentSlot() == this) {
            CurrentSlot() = nullptr;
        }
    }
}

bool LogRecordsCache::TryDequeue(LogRecord& record) {
    if (_records.empty()) {
        // Resets the caller's record, so a failed call leaves no earlier message in it.
        record = {};
        return false;
    }
    record = std::move(_records.front());
    _records.pop_front();
    return true;
}

void LogRecordsCache::Clear() {
    _records.clear();
}

void LogRecordsCache::OnMessageLogged(const engine::LogEntry& entry) {
    _records.push_back({TypeOf(entry.level), std::chrono::system_clock::now(), entry.message, entry.stackTrace});
}

} // namespace vantor::devconsole
