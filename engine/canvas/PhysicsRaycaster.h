#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/canvas/IWorldRaycaster.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lets pointer events reach world objects with colliders: put beside a camera, it casts the ray under the pointer
/// through that camera into the physics world, and the event system ranks the hits with canvas hits by distance.
/// Registered with the event systems while enabled. Without a camera on its object it finds nothing. Main thread
/// only.
class PhysicsRaycaster final : public Component, public IWorldRaycaster {
public:
    static void Describe(TypeBuilder<PhysicsRaycaster>& type);

    /// The most colliders one ray reports (the nearest are kept).
    static constexpr std::size_t MaxHits = 16;

    /// Layers whose colliders the ray sees (`Layers::Bit`); all by default.
    std::uint32_t EventMask() const { return _eventMask; }
    void SetEventMask(std::uint32_t mask) { _eventMask = mask; }
    /// World units the ray reaches; 0 or less, or infinity, for no limit.
    float MaxRayDistance() const { return _maxRayDistance; }
    void SetMaxRayDistance(float distance) { _maxRayDistance = distance; }

    const Lifetime& RaycasterLifetime() const override { return GetLifetime(); }
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& results) override;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    std::uint32_t _eventMask = 0xFFFFFFFFu;
    float _maxRayDistance = 0.0f;
    std::array<RaycastHit, MaxHits> _hits{};
};

} // namespace engine
