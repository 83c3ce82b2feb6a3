/*
 * Binds each avoidance level to a text name; the strings are separate from the C++ enumerators, so
 * renaming one leaves the other unchanged.
 */
#include "engine/navigation/ObstacleAvoidanceType.h"

namespace engine {

void DescribeEnum(EnumBuilder<ObstacleAvoidanceType>& type) {
    type.Value("None", ObstacleAvoidanceType::None)
        .Value("LowQuality", ObstacleAvoidanceType::LowQuality)
        .Value("MedQuality", ObstacleAvoidanceType::MedQuality)
        .Value("GoodQuality", ObstacleAvoidanceType::GoodQuality)
        .Value("HighQuality", ObstacleAvoidanceType::HighQuality);
}

} // namespace engine
