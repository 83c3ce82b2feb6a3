#pragma once

#include "engine/core/types/TypeBuilder.h"

namespace vantor::devconsole {

/// Which way a space or a splitter runs: `Horizontal` stretches sideways (for columns), `Vertical` up and down.
enum class LayoutOrientation { Horizontal = 0, Vertical = 1 };

void DescribeEnum(engine::EnumBuilder<LayoutOrientation>& type);

class IConsoleContainerWidget;
/// The orientation that suits a space or splitter inside `container`: `Vertical` in a row, else `Horizontal`.
LayoutOrientation OrientationFor(const IConsoleContainerWidget& container);

} // namespace vantor::devconsole
