#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// How a customisable object's variant icons are turned for the panel.
enum class UIIconOrientation : int { None = 0, Floor = 1, Wall_XY = 2, Wall_ZY = 3, Furniture = 4 };

/// Whether a variant stands in for the object's content (`ReplaceObject`) or restyles it (`ReplaceMaterial`).
enum class CustomizeType : int { ReplaceMaterial = 0, ReplaceObject = 1 };

void DescribeEnum(engine::EnumBuilder<UIIconOrientation>& type);
void DescribeEnum(engine::EnumBuilder<CustomizeType>& type);

} // namespace stowly
