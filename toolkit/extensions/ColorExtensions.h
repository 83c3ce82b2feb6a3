#pragma once

#include "engine/core/math/Color.h"

namespace zorn::extensions {

/// Operations on colours that return changed copies.
class ColorExtensions {
public:
    ColorExtensions() = delete;

    /// The colour with its alpha replaced.
    static engine::Color SetA(engine::Color color, float a) { return color.a = a, color; }
};

} // namespace zorn::extensions
