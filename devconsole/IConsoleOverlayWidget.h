#pragma once

#include "devconsole/IConsoleWidget.h"

namespace vantor::devconsole {

/// A widget of the overlay layer, which stays over the running game. Main thread only.
class IConsoleOverlayWidget : public virtual IConsoleWidget {};

} // namespace vantor::devconsole
