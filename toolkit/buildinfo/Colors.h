#pragma once

#include "engine/core/math/Color.h"

namespace quillora {

/// Colours that fades start or end with.
struct Colors {
    static constexpr engine::Color TransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr engine::Color TransparentBlack{0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace quillora
