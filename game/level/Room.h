#pragma once

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

/// One room of a level. Every place and item below it belongs to it; places find their room among their ancestors
/// when they wake.
class Room final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Room>& type);
};

} // namespace stowly
