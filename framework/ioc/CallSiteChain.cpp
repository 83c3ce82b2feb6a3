/*
 * Numbers each type as it enters and throws when a type enters again before it was removed.
 * Entering A, then B, then A again gives a message that lists A, B and A in that order.
 */
#include "framework/ioc/CallSiteChain.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "framework/core/TypeNameHelper.h"

namespace vantor::ioc {

void CallSiteChain::Add(const Type& type) {
    if (_entered.contains(&type)) {
        std::vector<std::pair<std::size_t, const Type*>> path;
        for (const auto& [entered, order] : _entered) {
            path.emplace_back(order, entered);
        }
        // The map has no order of its own; sorting by entry number restores the path.
        std::sort(path.begin(), path.end());
        std::string message = fmt::format("A circular dependency was detected for the service of type '{}'.\n",
                                          TypeNameHelper::GetTypeDisplayName(type));
        for (const auto& step : path) {
            message += fmt::format("{} ->\n", TypeNameHelper::GetTypeDisplayName(*step.second));
        }
        message += TypeNameHelper::GetTypeDisplayName(type);
        throw engine::InvalidOperationError(message);
    }
    // The counter never goes back on removal, so a later entry always has the higher number.
    _entered.emplace(&type, _counter++);
}

void CallSiteChain::Remove(const Type& type) {
    _entered.erase(&type);
}

} // namespace vantor::ioc
