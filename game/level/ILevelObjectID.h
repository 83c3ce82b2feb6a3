#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Lifetime.h"
#include "engine/scene/Transform.h"

namespace stowly {

/// An object of a level scene that others find by a stable id: items, doors, customisable objects, shelves and
/// pack boxes use their object path, a moving box its own name. Implemented by scene components, so a
/// `Ref<ILevelObjectID>` can hold one across frames.
class ILevelObjectID {
public:
    virtual ~ILevelObjectID() = default;

    /// The id kept by the last `InitID`; empty before it. Unique within a level (the level logs clashes).
    virtual const std::string& ID() const = 0;
    /// The object's scene transform.
    virtual engine::Transform& GetTransform() const = 0;
    virtual const engine::Lifetime& GetLifetime() const = 0;
    /// Computes and keeps `ID`; the level calls it before it first reads `ID`, once per load.
    virtual void InitID() = 0;
};

/// The level's index of its objects by id, built for one load and valid only during it.
using LevelObjectsIndex = std::map<std::string, ILevelObjectID*, std::less<>>;

} // namespace stowly
