#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/records/Currency.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// Keeps the HUD counter of one currency equal to the save record's balance: every change of that currency shows
/// the new balance at once. Works only while enabled and while a game HUD exists. Main thread only.
class CurrencyAutoCounter final : public engine::Component {
public:
    /// Stored under "_currentcy" (a `Currency` name or number; Tickets by default).
    static void Describe(engine::TypeBuilder<CurrencyAutoCounter>& type);

    stowly::Currency Currency() const { return _currentcy; }
    void SetCurrency(stowly::Currency currency) { _currentcy = currency; }

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void OnCurrencyChanged(int type, int total, int diff, const std::string& placement);

    stowly::Currency _currentcy = stowly::Currency::Tickets;
    engine::SubscriptionToken _token;
};

} // namespace stowly
