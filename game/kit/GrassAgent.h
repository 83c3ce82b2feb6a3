#pragma once

#include "game/kit/MultiInstanceBehaviourPlaceholder.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// Marks its object as something that grass bends away from, while it is enabled on an active object.
class GrassAgent final : public MultiInstanceBehaviourPlaceholder<GrassAgent> {
public:
    static void Describe(engine::TypeBuilder<GrassAgent>& type);
};

} // namespace stowly
