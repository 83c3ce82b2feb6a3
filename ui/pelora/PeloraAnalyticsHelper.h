#pragma once

#include <string_view>

namespace quillora::pelora_tools {

/// Analytics calls that go straight to the SDK, past the game's own tracking.
class PeloraAnalyticsHelper {
public:
    PeloraAnalyticsHelper() = delete;

    /// Sends the custom event "item" with `totalAmount`, `source` (the SDK's item source code), `itemId` and
    /// `itemCategory`, in that order. Nothing before the SDK starts.
    static void TrackItem(std::string_view itemId, std::string_view itemCategory, int totalAmount, int source);
};

} // namespace quillora::pelora_tools
