#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace zorn {

/// A box around its object from which random points are drawn. Its world box is taken when the component is
/// created and does not follow the object when it moves.
class Area final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Area>& type);

    /// Takes the boxes from the object's world position, `_center` and `_size`.
    void CalculateCache();
    /// A random point of the local box (both ends of each axis possible).
    engine::Vector3 GetLocalPosition() const;
    /// A random point of the world box as it was cached.
    engine::Vector3 GetGlobalPosition() const;

protected:
    void HandleCreated() override { CalculateCache(); }

private:
    engine::Vector3 _center;
    engine::Vector3 _size;
    engine::Vector3 _worldCenter;
    engine::Vector3 _localMin;
    engine::Vector3 _localMax;
    engine::Vector3 _globalMin;
    engine::Vector3 _globalMax;
};

} // namespace zorn
