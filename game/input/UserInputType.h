#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly {

/// What the touch in progress was taken for when its first finger went down; `None` between touches.
enum class UserInputType { None = 0, DragStuff = 1, DragCameraOrClick = 2, ZoomCamera = 3 };
void DescribeEnum(engine::EnumBuilder<UserInputType>& type);

} // namespace stowly
