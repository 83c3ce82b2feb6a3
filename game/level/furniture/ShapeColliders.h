#pragma once

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

/// Gives a piece of furniture one box collider per shape of its model (each leg, the top, a rail), in place of one
/// box around the whole piece, so that what the physics queries meet follows what the player sees: a touch aimed at
/// an item seen between a desk's legs or under its top reaches the item, and the placement's visibility and overlap
/// tests see the same gaps. The boxes are built when the object is created, from the model of its `MeshFilter`, and
/// go on the object itself, on its layer; without a model nothing is added. Main thread only.
class ShapeColliders final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ShapeColliders>& type);

protected:
    void HandleCreated() override;
};

} // namespace stowly
