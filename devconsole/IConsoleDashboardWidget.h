#pragma once

#include "devconsole/IConsoleWidget.h"

namespace vantor::devconsole {

/// A widget of the dashboard's toolbar. Main thread only.
class IConsoleDashboardWidget : public virtual IConsoleWidget {};

} // namespace vantor::devconsole
