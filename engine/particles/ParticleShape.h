#pragma once

#include "engine/core/math/Vector3.h"
#include "engine/core/types/EnumDescription.h"

namespace engine {

template <class T>
class TypeBuilder;
class RandomGenerator;

enum class ParticleShapeType {
    Cone,   ///< from a disc of `radius`, spreading up to `angle` degrees off the shape's forward axis
    Sphere, ///< from inside a ball of `radius`, outwards
    Box,    ///< from inside a box of `boxSize`, along the shape's forward axis
    Circle, ///< from inside a disc of `radius` in the shape's x-y plane, outwards within that plane
};

void DescribeEnum(EnumBuilder<ParticleShapeType>& type);

/// Where particles are born and which way they start to move, relative to the system's object, turned by
/// `rotation` (Euler degrees).
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float angle = 25.0f; // degrees, cone only
    float radius = 1.0f;
    Vector3 boxSize = Vector3::One();
    Vector3 rotation;

    /// A birth point and a unit direction in the system's own space.
    void Sample(RandomGenerator& random, Vector3& position, Vector3& direction) const;

    static void Describe(TypeBuilder<ParticleShape>& type);
};

} // namespace engine
