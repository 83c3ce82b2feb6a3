/*
 * Formats a snap result as a single log line.
 */
#include "game/items/grid/SnapResult.h"

#include <fmt/format.h>

namespace stowly {

std::string SnapResult::Debug_ToLogString(std::string_view prefix) const {
    // A result without a rotation prints index -1 and zero angles, so the index tells it apart
    // from a real pose at zero angles.
    const int index = rotation ? rotation->index : -1;
    const engine::Vector3 angles = rotation ? rotation->angles : engine::Vector3{};
    return fmt::format("{0}: {1} | dist: {2} | rot idx: {3} | rot angles: ({4}, {5}, {6})", prefix,
                       cellsArea.Debug_Str(), distanceFromPosition, index, angles.x, angles.y, angles.z);
}

} // namespace stowly
