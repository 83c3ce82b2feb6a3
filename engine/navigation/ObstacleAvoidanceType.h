#pragma once

#include "engine/core/types/EnumDescription.h"

namespace engine {

/// How carefully a walking agent steers around the other agents: the more careful, the more velocities it samples
/// each frame. `None` walks straight along its path and passes through others.
enum class ObstacleAvoidanceType { None = 0, LowQuality = 1, MedQuality = 2, GoodQuality = 3, HighQuality = 4 };
void DescribeEnum(EnumBuilder<ObstacleAvoidanceType>& type);

} // namespace engine
