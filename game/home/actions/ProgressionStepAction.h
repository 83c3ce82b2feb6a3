#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/home/scripts/BaseMapActionScript.h"

namespace stowly::home {

class MapObject;
class MapZone;

/// The base of the scripts that run a story step of a room or a step of the home's progression.
class ProgressionStepAction : public BaseMapActionScript, public IProgressionStepAction {
public:
    void Initialize(std::shared_ptr<ProgressionStepActionContext> context) override;
    void Dispose() override;

    MapZone* Zone() const { return _mapZone.Get(); }
    MapObject* Object() const { return _mapObject.Get(); }
    /// The saved values; 0 without a record. Setting one creates the record.
    int Stage();
    void SetStage(int stage);
    int Level();
    void SetLevel(int level);
    bool HasLevel();

private:
    const MapActionScriptData* Record();

    engine::Ref<MapZone> _mapZone;
    engine::Ref<MapObject> _mapObject;
};

} // namespace stowly::home
