#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::home {

class SeeThroughMapObject;

/// A trigger over a room: while at least one character is inside, the objects that stand between the camera and the
/// room fade; when the last one leaves they come back. Other colliders are ignored. Main thread only.
class VisibilityController final : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr const char* CharacterTag = "Character";

    /// "_seeThrough": the objects that fade.
    static void Describe(engine::TypeBuilder<VisibilityController>& type);

    void HandleTriggerEnter(engine::Collider& other) override;
    void HandleTriggerExit(engine::Collider& other) override;

    /// Characters inside now.
    int Collisions() const { return _collisions; }

private:
    std::vector<engine::Ref<SeeThroughMapObject>> _seeThrough;
    int _collisions = 0;
};

} // namespace stowly::home
