#pragma once

#include "toolkit/haptics/QuillVibrationsService.h"

namespace quillora {

/// A module for builds without a vibrator: nothing is available and nothing plays.
class QuillVibrationsService_Dummy final : public QuillVibrationsService {
public:
    bool IsAnyVibrationAvailable() const override { return false; }
    bool IsVibrationAvailable(VibrationType) const override { return false; }

protected:
    void PlayVibrationImpl(VibrationType) override {}
};

} // namespace quillora
