#pragma once

#include <string>

#include "toolkit/haptics/HapticFeedbackType.h"

namespace quillora {

/// A feedback repeated `Count` times (-1: until stopped), one every `Interval` seconds of game time, the first at
/// once; `Tag` names the repetition for stopping it.
struct HapticMultipleFeedbackOptions {
    HapticFeedbackType FeedbackType = HapticFeedbackType::None;
    int Count = 0;
    float Interval = 0.0f;
    std::string Tag;
};

} // namespace quillora
