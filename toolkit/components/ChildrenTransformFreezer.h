#pragma once

#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace zorn {

/// Keeps its direct children where they are in the world while its own object is moved, turned or scaled, and with
/// `_keepColliders` keeps its own colliders in place too. A frame in which its scale is 0 on an axis leaves the
/// children alone and remembers nothing new.
class ChildrenTransformFreezer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ChildrenTransformFreezer>& type);

    /// Remembers the current local position, world position, world rotation and local scale.
    void UpdateValues();

protected:
    void HandleCreated() override { UpdateValues(); }
    void HandleUpdate() override;

private:
    bool HasChanged();
    void FreezeChildren();
    void KeepColliders();

    bool _affectDisabled = false;
    bool _keepColliders = false;
    bool _rotateButKeepGeometry = false;
    engine::Vector3 _localPosition;
    engine::Vector3 _position;
    engine::Quaternion _rotation;
    engine::Vector3 _scale = engine::Vector3::One();
    std::uint64_t _poseVersionSeen = 0;
    bool _changed = false;
};

} // namespace zorn
