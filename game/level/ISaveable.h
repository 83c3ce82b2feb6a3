#pragma once

#include "engine/core/Event.h"
#include "game/level/ILevelObjectID.h"

namespace stowly {

class LevelData;

/// An object with a record in the running level's save: items, moving and furniture boxes, doors and customisable
/// objects. The level applies the records once when it starts and then writes each record back whenever its
/// object raises `ShouldSave`. Main thread only.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    /// Raised by the object after every change of its saved state; the level then calls `SaveToSaveData`.
    engine::Event<ISaveable&> ShouldSave;
    /// Raised when the object's record must be dropped; the level then calls `RemoveFromSaveData`.
    engine::Event<ISaveable&> ShouldRemoveFromSave;

    /// Adds or replaces the object's record, keyed by its id, in the map of `data` that belongs to its kind.
    virtual void SaveToSaveData(LevelData& data) = 0;
    /// Removes that record; nothing when there is none.
    virtual void RemoveFromSaveData(LevelData& data) = 0;
    /// Whether the object's record can be applied; true for an object without a record. `levelObjects` is the
    /// level's index of this load (an item checks that its saved parent is a shelf holding the saved cells).
    virtual bool SaveDataIsValid(const LevelData& data, const LevelObjectsIndex& levelObjects) = 0;
    /// Applies the object's record; without one the object keeps the state that the scene gave it.
    virtual void LoadFromSaveData(LevelData& data, const LevelObjectsIndex& levelObjects) = 0;
};

} // namespace stowly
