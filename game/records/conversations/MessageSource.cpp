/*
 * Gives both kinds of speaker the names they are described under.
 */
#include "game/records/conversations/MessageSource.h"

namespace stowly::home {

void DescribeEnum(engine::EnumBuilder<MessageSource>& type) {
    type.Value("None", MessageSource::None).Value("Player", MessageSource::Player);
}

} // namespace stowly::home
