#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/home/scripts/BaseMapActionScript.h"

namespace stowly::home {

class MapZone;

/// The base of the scripts that open a room; its saved record is "open-zone-" + the zone id.
class OpenZoneAction : public BaseMapActionScript, public IOpenZoneAction {
public:
    static constexpr const char* BeforeOpenZoneConversationId = "before-open-zone";
    static constexpr const char* AfterOpenZoneConversationId = "after-open-zone";
    static constexpr const char* DataKeyPrefix = "open-zone-";

    void Initialize(std::shared_ptr<OpenZoneActionContext> context) override;
    void Dispose() override;

    MapZone* Zone() const { return _mapZone.Get(); }
    /// The saved stage; 0 without a record. Setting it creates the record.
    int Stage();
    void SetStage(int stage);

protected:
    std::string DataKey() const override { return _dataKey; }

private:
    std::string _dataKey;
    engine::Ref<MapZone> _mapZone;
};

} // namespace stowly::home
