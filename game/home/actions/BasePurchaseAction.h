#pragma once

#include "engine/core/Ref.h"
#include "game/home/scripts/BaseMapActionScript.h"

namespace stowly::home {

class MapObject;

/// The base of the scripts about buying something for one object; it keeps no record of its own.
class BasePurchaseAction : public BaseMapActionScript {
public:
    static constexpr const char* BeforePurchaseConversationId = "before-purchase";
    static constexpr const char* AfterPurchaseConversationId = "after-purchase";

    void Dispose() override;

    MapObject* Object() const { return _mapObject.Get(); }

protected:
    std::string DataKey() const override { return {}; }

    engine::Ref<MapObject> _mapObject;
    bool _madePurchase = false;
};

} // namespace stowly::home
