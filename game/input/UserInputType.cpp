/*
 * Registers each touch type under its own name; a new enumerator needs a line here as well.
 */
#include "game/input/UserInputType.h"

namespace stowly {

void DescribeEnum(engine::EnumBuilder<UserInputType>& type) {
    type.Value("None", UserInputType::None);
    type.Value("DragStuff", UserInputType::DragStuff);
    type.Value("DragCameraOrClick", UserInputType::DragCameraOrClick);
    type.Value("ZoomCamera", UserInputType::ZoomCamera);
}

} // namespace stowly
