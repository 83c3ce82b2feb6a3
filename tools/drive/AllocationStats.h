#pragma once

#include <atomic>
#include <cstdint>

namespace nookwise::drive {

/// Heap allocations counted while counting is on. The driver replaces the global allocation functions and counts
/// only during frames, so that its own reading and answering of commands doesn't count.
class AllocationStats {
public:
    static void SetCounting(bool counting) { Counting().store(counting, std::memory_order_relaxed); }
    static std::uint64_t Count() { return Allocations().load(std::memory_order_relaxed); }

    /// Called by the replaced allocation functions.
    static void Note() {
        if (Counting().load(std::memory_order_relaxed)) {
            Allocations().fetch_add(1, std::memory_order_relaxed);
        }
    }

private:
    static std::atomic<bool>& Counting() {
        static std::atomic<bool> counting{false};
        return counting;
    }
    static std::atomic<std::uint64_t>& Allocations() {
        static std::atomic<std::uint64_t> allocations{0};
        return allocations;
    }
};

} // namespace nookwise::drive
