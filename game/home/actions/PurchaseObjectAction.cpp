/*
 * Runs the skin shop of one object and remembers whether this run bought something.
 * ShowObjectSkinModifier turns the shop's callback into a wait and stores the answer in
 * _madePurchase, which MadePurchase and MadeFirstPurchase then report. Both are therefore
 * meaningful after that routine has ended.
 */
#include "game/home/actions/PurchaseObjectAction.h"

#include "engine/async/Routines.h"
#include "game/home/scripts/MapActionScriptContext.h"
#include "game/level/stages/StageHelpers.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObject.h"
#include "game/screens/home/MapObjectModifier.h"

namespace stowly::home {

namespace {

constexpr float AfterPurchasePause = 0.6f;

} // namespace

void PurchaseObjectAction::Initialize(std::shared_ptr<PurchaseObjectActionContext> context) {
    if (context != nullptr) {
        _mapObject = context->Object;
        _mapObjectModifier = context->Modifier;
    }
    _dataKey = _mapObject ? DataKeyPrefix + _mapObject->Id() : std::string();
    InitializeBase(std::move(context));
}

void PurchaseObjectAction::Dispose() {
    _mapObjectModifier = {};
    BasePurchaseAction::Dispose();
}

bool PurchaseObjectAction::MadeFirstPurchase() const {
    // Buying a second skin gives a count of 2 and answers false; closing the shop with one skin
    // already owned also answers false, as this run bought nothing.
    return _madePurchase && _mapObject && _mapObject->PurchasedSkinsCount() == 1;
}

int PurchaseObjectAction::Stage() {
    DataRef<MapActionScriptData>* data = Data();
    const MapActionScriptData* record = data != nullptr ? data->Read() : nullptr;
    return record != nullptr ? record->Stage.value_or(0) : 0;
}

void PurchaseObjectAction::SetStage(int stage) {
    if (DataRef<MapActionScriptData>* data = Data()) {
        data->Write().Stage = stage;
    }
}

engine::Routine PurchaseObjectAction::ShowObjectSkinModifier() {
    StageHelpers::ShowInterstitial(PinInterstitialPlacement);
    MapObjectModifier* modifier = _mapObjectModifier.Get();
    if (modifier == nullptr || !_mapObject) {
        co_return;
    }
    // Shared with the callback, so the callback can still write to it if this routine has gone.
    // Empty means that the shop has not answered yet.
    auto answer = std::make_shared<std::optional<bool>>();
    modifier->Show(*_mapObject, [answer](bool purchased) { *answer = purchased; });
    // The wait also ends when the modifier is gone; the answer is then still empty and counts as
    // no purchase.
    while (!answer->has_value() && _mapObjectModifier) {
        co_await engine::Routines::NextFrame();
    }
    _madePurchase = answer->value_or(false);
    HomeMap* map = Map();
    if (map != nullptr && _mapObject) {
        map->OnObjectPurchased(*_mapObject);
    }
    if (_madePurchase) {
        co_await engine::Routines::Seconds(AfterPurchasePause);
    }
}

} // namespace stowly::home
