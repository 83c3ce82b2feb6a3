/*
 * Turns impression results and their codes into text.
 */
#include "ui/services/ads/AdsImpressionResult.h"

#include <array>

#include <fmt/format.h>

namespace quillora::ads {

std::string_view AdsImpressionResultCodeName(AdsImpressionResultCode code) {
    // A name's position is its enum value, so 3 gives "NotSupported"; a new code needs its name at
    // the matching index.
    static constexpr std::array<std::string_view, 6> Names{
        "None", "Ok", "Failed", "NotSupported", "AdsNotAvailable", "ConcurentOperationDenied"};
    // A negative code becomes a huge unsigned index, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(code);
    return index < Names.size() ? Names[index] : std::string_view("?");
}

std::string AdsImpressionResult::ToString() const {
    return fmt::format("AdsImpressionResult: ResultCode = {}, IsWatched = {}", AdsImpressionResultCodeName(_code),
                       _isWatched ? "True" : "False");
}

} // namespace quillora::ads
