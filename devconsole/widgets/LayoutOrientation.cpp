/*
 * Registers the orientation names and picks the direction in which a separator must run to cross
 * its container's flow.
 */
#include "devconsole/widgets/LayoutOrientation.h"

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/widgets/ConsoleHorizontalLayout.h"
#include "devconsole/widgets/ConsolePropertyLayout.h"
#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

void DescribeEnum(engine::EnumBuilder<LayoutOrientation>& type) {
    type.Value("Horizontal", LayoutOrientation::Horizontal);
    type.Value("Vertical", LayoutOrientation::Vertical);
}

// The test is on the runtime type, so a container that merely wraps or holds a row is not
// recognised as one.
LayoutOrientation OrientationFor(const IConsoleContainerWidget& container) {
    // A property row is a row too: its widgets go into its horizontal layout.
    const bool row = dynamic_cast<const ConsoleHorizontalLayout*>(&container) != nullptr ||
                     dynamic_cast<const ConsolePropertyLayout*>(&container) != nullptr;
    // A `ConsoleWindow` matches neither cast and gets `Horizontal`.
    return row ? LayoutOrientation::Vertical : LayoutOrientation::Horizontal;
}

} // namespace vantor::devconsole
