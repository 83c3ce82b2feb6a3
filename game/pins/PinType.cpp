/*
 * Registers a name for each pin icon value, spelled like its enumerator.
 */
#include "game/pins/PinType.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<PinType>& type) {
    type.Value("Brush", PinType::Brush)
        .Value("Done", PinType::Done)
        .Value("Trash", PinType::Trash)
        .Value("Skotch", PinType::Skotch);
}

} // namespace stowly
