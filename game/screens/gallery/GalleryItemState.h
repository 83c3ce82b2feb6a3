#pragma once

#include "engine/core/types/EnumDescription.h"

namespace stowly::gallery {

/// Where a gallery page is in loading and freeing its content.
enum class GalleryItemState { None = 0, WaitForLoading, Loading, Loaded, WaitForUnloading, Unloading, Unloaded };
void DescribeEnum(engine::EnumBuilder<GalleryItemState>& type);

} // namespace stowly::gallery
