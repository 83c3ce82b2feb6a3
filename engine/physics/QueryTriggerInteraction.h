#pragma once

#include <cstdint>

namespace engine {

/// Whether a query sees trigger colliders: as `Physics::QueriesHitTriggers` says, never, or always.
enum class QueryTriggerInteraction : std::uint8_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

} // namespace engine
