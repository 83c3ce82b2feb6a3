#pragma once

namespace engine {

/// Figures about the running process, for the driver's statistics.
class ProcessStatistics {
public:
    /// Resident memory in KB (VmRSS of /proc/self/status); 0 when it can't be read.
    static long ResidentMemoryKb();
};

} // namespace engine
