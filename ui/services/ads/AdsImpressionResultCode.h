#pragma once

#include <string_view>

namespace quillora::ads {

/// How an impression ended. Refusals (`AdsNotAvailable`, `ConcurentOperationDenied`) are results, not errors.
enum class AdsImpressionResultCode : int {
    None = 0,
    /// The ad module closed the ad; `IsWatched` tells whether a rewarded video ran to its end.
    Ok = 1,
    Failed = 2,
    NotSupported = 3,
    /// A filter refused, or the module has no ad for the placement.
    AdsNotAvailable = 4,
    /// Another interstitial or rewarded video is still playing.
    ConcurentOperationDenied = 5,
};

/// The code's name ("Ok"); the number for values outside the list.
std::string_view AdsImpressionResultCodeName(AdsImpressionResultCode code);

} // namespace quillora::ads
