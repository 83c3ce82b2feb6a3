#pragma once

#include "toolkit/input/BackButtonPressedEventResult.h"

namespace quillora {

/// One back press as its handlers see it; every handler of the press gets the same arguments.
class IBackButtonPressedEventArgs {
public:
    virtual ~IBackButtonPressedEventArgs() = default;
    virtual BackButtonPressedEventResult Result() const = 0;
    virtual void SetResult(BackButtonPressedEventResult result) = 0;
};

} // namespace quillora
