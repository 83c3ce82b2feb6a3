/*
 * Stores a bone's world pose in Cache and later mixes it with whatever pose the transform holds
 * when Blend is called, so the animation must write its pose before each Blend.
 */
#include "game/kit/RagdollBodyPart.h"

#include <algorithm>

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace stowly {

void RagdollBodyPart::Describe(engine::TypeBuilder<RagdollBodyPart>& type) {
    type.Field("_cachedPosition", &RagdollBodyPart::_cachedPosition);
    type.Field("_cachedRotation", &RagdollBodyPart::_cachedRotation);
    type.Field("_blendRotationOnly", &RagdollBodyPart::_blendRotationOnly);
}

void RagdollBodyPart::Init(bool blendRotationOnly) {
    _blendRotationOnly = blendRotationOnly;
}

void RagdollBodyPart::Cache() {
    _cachedPosition = GetTransform().Position();
    _cachedRotation = GetTransform().Rotation();
}

void RagdollBodyPart::Blend(float t) {
    const float weight = std::clamp(t, 0.0f, 1.0f);
    engine::Transform& transform = GetTransform();
    transform.SetRotation(engine::Quaternion::Slerp(_cachedRotation, transform.Rotation(), weight));
    if (!_blendRotationOnly) {
        // From a cached x of 2 to an animated x of 6, a weight of 0.25 gives 3.
        transform.SetPosition(_cachedPosition + (transform.Position() - _cachedPosition) * weight);
    }
}

} // namespace stowly
