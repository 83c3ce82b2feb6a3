#pragma once

#include <string>

#include "devconsole/IConsoleContainerWidget.h"

namespace vantor::devconsole {

/// One page of the dashboard. Main thread only.
class IConsolePage : public virtual IConsoleContainerWidget {
public:
    /// The page's title; empty for none.
    virtual const std::string& Title() const = 0;
};

} // namespace vantor::devconsole
