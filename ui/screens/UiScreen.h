#pragma once

#include "ui/screens/UIScreen.h"

namespace quillora::ui {

/// The older name of `UIScreen`, kept for screens written against it; it adds nothing.
template <class TScreen, class TParameters = std::any, class TResult = std::any>
using UiScreen = UIScreen<TScreen, TParameters, TResult>;

} // namespace quillora::ui
