#pragma once

#include <deque>

#include "devconsole/log/LogRecord.h"
#include "engine/core/Lifetime.h"

namespace engine {
struct LogEntry;
}

namespace vantor::devconsole {

/// Captures every message the engine logs on the main thread while anyone holds a reference, in a queue without
/// bound that the log page drains. The process has at most one current cache. Main thread only.
class LogRecordsCache final {
public:
    /// Room kept from the start.
    static constexpr std::size_t Capacity = 256;

    LogRecordsCache();
    ~LogRecordsCache();
    LogRecordsCache(const LogRecordsCache&) = delete;
    LogRecordsCache& operator=(const LogRecordsCache&) = delete;

    /// The process-wide cache, or null.
    static LogRecordsCache* Current();
    /// Becomes current when none is; returns whether it did.
    bool TrySetAsCurrent();
    /// The first reference starts the capture.
    void IncReference();
    /// Nothing without references; the last one stops the capture, drops what was captured and, when current,
    /// leaves no current cache.
    void DecReference();
    int ReferenceCount() const { return _references; }
    /// Takes the oldest record; false when none waits.
    bool TryDequeue(LogRecord& record);
    void Clear();
    std::size_t Count() const { return _records.size(); }

    const engine::Lifetime& GetLifetime() const { return _lifetime; }

private:
    void OnMessageLogged(const engine::LogEntry& entry);

    std::deque<LogRecord> _records;
    int _references = 0;
    engine::Lifetime _lifetime;
};

} // namespace vantor::devconsole
