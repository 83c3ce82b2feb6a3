#pragma once

#include "toolkit/input/IBackButtonPressedEventArgs.h"

namespace quillora {

/// The arguments of one press, starting with no answer.
class BackButtonPressedEventArgs final : public IBackButtonPressedEventArgs {
public:
    BackButtonPressedEventResult Result() const override { return _result; }
    void SetResult(BackButtonPressedEventResult result) override { _result = result; }

private:
    BackButtonPressedEventResult _result = BackButtonPressedEventResult::None;
};

} // namespace quillora
