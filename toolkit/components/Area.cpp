/*
 * Caches a box in local and world form, then draws random points from the cached corners, so
 * changes to the fields or the object show only after `CalculateCache` runs again.
 */
#include "toolkit/components/Area.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "toolkit/extensions/Random.h"

namespace zorn {

void Area::Describe(engine::TypeBuilder<Area>& type) {
    type.Field("_center", &Area::_center);
    type.Field("_size", &Area::_size);
}

void Area::CalculateCache() {
    const engine::Vector3 half = _size / 2.0f;
    // Only the position is added: the object's rotation and scale do not affect the world box.
    _worldCenter = GetTransform().Position() + _center;
    _localMin = _center - half;
    _localMax = _center + half;
    _globalMin = _worldCenter - half;
    _globalMax = _worldCenter + half;
}

engine::Vector3 Area::GetLocalPosition() const {
    return Random::Vector3(_localMin, _localMax);
}

engine::Vector3 Area::GetGlobalPosition() const {
    return Random::Vector3(_globalMin, _globalMax);
}

} // namespace zorn
