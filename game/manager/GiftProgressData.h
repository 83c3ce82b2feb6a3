#pragma once

#include "game/records/GiftType.h"

namespace stowly {

/// Where the gift progression stands before a level's reward: which gift of the unlocking order, how far it is
/// filled, and what one level adds.
struct GiftProgressData {
    int ProgressionIndex = 0;
    float Progress = 0.0f;     // 0..1
    float ProgressDiff = 0.0f; // the share of one level
    stowly::GiftType GiftType = stowly::GiftType::TempGift1;
};

} // namespace stowly
