#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::city {

class MapPoint;

/// The city's way points. Passers-by walk between pairs: (0, 1), (2, 3), …; an unpaired last point is unused.
class MapPoints final : public engine::Component {
public:
    /// "_passers".
    static void Describe(engine::TypeBuilder<MapPoints>& type);

    const std::vector<engine::Ref<MapPoint>>& Passers() const { return _passers; }

private:
    std::vector<engine::Ref<MapPoint>> _passers;
};

} // namespace stowly::city
