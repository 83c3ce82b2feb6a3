/*
 * Gives each look of the recording hand a text name for the engine's type description, spelled
 * like its enumerator.
 */
#include "game/effects/HandType.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<HandType>& type) {
    type.Value("White1", HandType::White1)
        .Value("White2", HandType::White2)
        .Value("RedNail1", HandType::RedNail1)
        .Value("RedNail2", HandType::RedNail2)
        .Value("RedNail3", HandType::RedNail3)
        .Value("Hand", HandType::Hand);
}

} // namespace stowly
