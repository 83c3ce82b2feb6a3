#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// Remembers where a bone lay in the ragdoll, so that the bone can blend from there to its animated pose. Added at
/// run time by `RagdollAnimator`. Main thread only.
class RagdollBodyPart final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RagdollBodyPart>& type);

    /// A part that blends its rotation only keeps its animated position (every bone but the hips).
    void Init(bool blendRotationOnly);
    /// Stores the bone's world position and rotation now.
    void Cache();
    /// Puts the bone between the cached pose (t = 0) and the animated one (t = 1); t is clamped to [0, 1].
    void Blend(float t);

    const engine::Vector3& CachedPosition() const { return _cachedPosition; }
    const engine::Quaternion& CachedRotation() const { return _cachedRotation; }
    bool BlendRotationOnly() const { return _blendRotationOnly; }

private:
    engine::Vector3 _cachedPosition;
    engine::Quaternion _cachedRotation = engine::Quaternion::Identity();
    bool _blendRotationOnly = false;
};

} // namespace stowly
