#pragma once

#include <cstdint>

/// Heap allocations made through `operator new` in this benchmark binary so far.
std::uint64_t BenchAllocationCount();
