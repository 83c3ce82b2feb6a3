/*
 * Picks a birth point and a start direction for one particle from the chosen shape, then turns
 * both by the shape's rotation. The results are relative to the system's object;
 * `ParticleSystem::EmitOne` takes them to world space where needed.
 */
#include "engine/particles/ParticleShape.h"

#include <cmath>

#include "engine/core/RandomGenerator.h"
#include "engine/core/math/MathUtils.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/types/TypeBuilder.h"

namespace engine {

namespace {

constexpr float HalfExtent = 0.5f;
/// The widest cone that still has a forward axis.
constexpr float MaximumConeAngle = 89.0f;

// A point at the very centre has no outward direction, and with a radius of 0 every point is such
// a point.
Vector3 OutwardOrRandom(const Vector3& point, RandomGenerator& random) {
    return point.SqrMagnitude() > 0.0f ? point.Normalized() : random.OnUnitSphere();
}

} // namespace

void DescribeEnum(EnumBuilder<ParticleShapeType>& type) {
    type.Value("Cone", ParticleShapeType::Cone)
        .Value("Sphere", ParticleShapeType::Sphere)
        .Value("Box", ParticleShapeType::Box)
        .Value("Circle", ParticleShapeType::Circle);
}

void ParticleShape::Sample(RandomGenerator& random, Vector3& position, Vector3& direction) const {
    switch (type) {
    case ParticleShapeType::Cone: {
        const Vector2 disc = random.InsideUnitCircle();
        // The tilt grows with distance from the centre: at 25 degrees the tangent is about 0.466,
        // so the rim leans the full 25 degrees, a point halfway out about 13, and the centre none.
        // Using `disc` rather than `position` keeps the spread when the radius is 0.
        const float spread = std::tan(Clamp(angle, 0.0f, MaximumConeAngle) * Deg2Rad);
        position = Vector3(disc.x, disc.y, 0.0f) * radius;
        direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).Normalized();
        break;
    }
    case ParticleShapeType::Sphere:
        position = random.InsideUnitSphere() * radius;
        direction = OutwardOrRandom(position, random);
        break;
    case ParticleShapeType::Box:
        position = Vector3(random.Range(-HalfExtent, HalfExtent) * boxSize.x,
                           random.Range(-HalfExtent, HalfExtent) * boxSize.y,
                           random.Range(-HalfExtent, HalfExtent) * boxSize.z);
        direction = Vector3::Forward();
        break;
    case ParticleShapeType::Circle: {
        const Vector2 disc = random.InsideUnitCircle();
        position = Vector3(disc.x, disc.y, 0.0f) * radius;
        // Drawn even when the point has its own outward direction, so each circle sample takes the
        // same draws here.
        const float turn = random.Range(0.0f, 2.0f * Pi);
        direction =
            position.SqrMagnitude() > 0.0f ? position.Normalized() : Vector3(std::cos(turn), std::sin(turn), 0.0f);
        break;
    }
    }
    if (rotation != Vector3::Zero()) {
        const Quaternion turn = Quaternion::Euler(rotation);
        position = turn * position;
        direction = turn * direction;
    }
}

void ParticleShape::Describe(TypeBuilder<ParticleShape>& type) {
    type.Field("type", &ParticleShape::type);
    type.Field("angle", &ParticleShape::angle);
    type.Field("radius", &ParticleShape::radius);
    type.Field("boxSize", &ParticleShape::boxSize);
    type.Field("rotation", &ParticleShape::rotation);
}

} // namespace engine
