#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/types/EnumDescription.h"

namespace engine {

/// The standard easing curves, numbered as stored in scene files and settings. `Unset` means "the default", which is
/// `OutQuad` for tweens and `Linear` for sequences.
enum class Ease : std::uint8_t {
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

/// Evaluates easing curves and maps them to and from their names.
class Easing {
public:
    /// The tween's default curve.
    static constexpr Ease Default = Ease::OutQuad;

    /// The eased fraction for `t` in [0, 1] (clamped). Every curve maps 0 to 0 and 1 to 1; back and elastic curves
    /// leave [0, 1] in between. `Unset` evaluates as `Default`.
    static float Evaluate(Ease ease, float t);

    /// The curve's name as written in content ("OutQuad"); empty for a number outside the list.
    static std::string_view Name(Ease ease);
    /// The curve of that name (exact case), or nothing.
    static std::optional<Ease> FromName(std::string_view name);
    /// The curve of that number, or nothing outside 0 to 31.
    static std::optional<Ease> FromNumber(int number);
};

/// Curves by name in JSON ("OutQuad"); numbers read as well.
void DescribeEnum(EnumBuilder<Ease>& type);

} // namespace engine
