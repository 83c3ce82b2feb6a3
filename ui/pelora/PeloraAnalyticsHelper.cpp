/*
 * Sends item events to the SDK's analytics as a flat list of values.
 */
#include "ui/pelora/PeloraAnalyticsHelper.h"

#include <string>

#include "pelora/PeloraAnalytics.h"

namespace quillora::pelora_tools {

void PeloraAnalyticsHelper::TrackItem(std::string_view itemId, std::string_view itemCategory, int totalAmount,
                                      int source) {
    using Value = pelora::PeloraAnalytics::Value;
    // The values carry no names, so their order is their meaning. Both numbers are widened to 64
    // bits, and the views are copied into strings.
    pelora::PeloraAnalytics::CustomEvent("item", {Value(std::int64_t{totalAmount}), Value(std::int64_t{source}),
                                                  Value(std::string(itemId)), Value(std::string(itemCategory))});
}

} // namespace quillora::pelora_tools
