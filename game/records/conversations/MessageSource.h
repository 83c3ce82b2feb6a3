#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly::home {

/// Who speaks a message: nobody (a bubble without tail) or the player character (a bubble pointing at them).
enum class MessageSource { None = 0, Player = 1 };
void DescribeEnum(engine::EnumBuilder<MessageSource>& type);

} // namespace stowly::home
