/*
 * Copies one currency's balance from the save record to the HUD counter whenever that currency
 * changes. The change subscription lasts from enabling to disabling, held by a token that both
 * handlers share.
 */
#include "game/screens/controls/CurrencyAutoCounter.h"

#include "engine/core/types/TypeBuilder.h"
#include "game/records/GameSaveData.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {

void CurrencyAutoCounter::Describe(engine::TypeBuilder<CurrencyAutoCounter>& type) {
    type.Field("_currentcy", &CurrencyAutoCounter::_currentcy);
}

void CurrencyAutoCounter::HandleEnabled() {
    if (GameSaveData* save = GameSaveData::Instance()) {
        // Enabling writes nothing to the HUD; the first write comes with the next change. Without
        // a save record the token stays empty, and disabling then has nothing to undo.
        _token = save->CurrencyChanged.Subscribe(*this, &CurrencyAutoCounter::OnCurrencyChanged);
    }
}

void CurrencyAutoCounter::HandleDisabled() {
    if (_token) {
        if (GameSaveData* save = GameSaveData::Instance()) {
            save->CurrencyChanged.Unsubscribe(_token);
        }
        _token = {};
    }
}

void CurrencyAutoCounter::OnCurrencyChanged(int type, int, int, const std::string&) {
    if (type != static_cast<int>(_currentcy)) {
        return;
    }
    GameHudManager* hud = GameHudManager::Instance();
    const GameSaveData* save = GameSaveData::Instance();
    if (hud != nullptr && save != nullptr) {
        // The balance is read from the save record, not taken from the event's arguments.
        hud->SetCurrency(_currentcy, save->GetCurrency(type), 0.0f);
    }
}

} // namespace stowly
