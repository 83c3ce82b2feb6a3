#pragma once

#include <functional>

#include "ui/services/ads/IAdsImpressionResult.h"

namespace quillora::ads {

/// Told how an impression ended; an empty callback is allowed wherever one is taken.
using AdsCallback = std::function<void(const IAdsImpressionResult& result)>;

} // namespace quillora::ads
