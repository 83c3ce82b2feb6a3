#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/items/grid/CellsArea.h"

namespace stowly {

class SnapResult;
class Stuff;

/// An authored place of one item, kept with the item: the item can be put there directly instead of searching.
class PredefinedStuffSnap final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PredefinedStuffSnap>& type);

    /// Records where `stuff` stands now on `snap`: its place, pose, rotation, cells, position and centre offset.
    void Fill(Stuff& stuff, const SnapResult& snap);
    /// A place is set and a pose chosen.
    bool IsValid() const { return shelf && rotationIndex >= 0; }

    engine::Ref<engine::SceneObject> shelf; // object of the place
    int rotationIndex = -1;                 // index into the item's poses; -1 unset
    engine::Vector3 snapRotation;           // world Euler degrees
    engine::Vector3 snapPosition;           // the item's world position (its pivot)
    CellsArea snapArea;
    engine::Vector3 centerOffset; // the item's offset from its visual centre to its pivot
};

} // namespace stowly
