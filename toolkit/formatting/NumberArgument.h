#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace quillora {

/// A value handed to a number formatter: absent, one of the number types it shortens, or a text (which only formats
/// itself).
using NumberArgument = std::variant<std::monostate, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                                    std::int64_t, std::uint64_t, float, double, std::string>;

} // namespace quillora
