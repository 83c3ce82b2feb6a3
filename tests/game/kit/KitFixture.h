#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/game/EffectsFixture.h"

namespace stowly::testing {

/// The effects fixture, with a helper that makes a bare object in the test's scene.
class KitTest : public EffectsTest {
protected:
    engine::SceneObject& Object(const char* name, const engine::Vector3& position = {}) {
        engine::SceneObject& object = scene->CreateObject(name);
        object.GetTransform().SetPosition(position);
        return object;
    }
};

} // namespace stowly::testing
