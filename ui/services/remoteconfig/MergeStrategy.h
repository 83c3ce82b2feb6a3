#pragma once

#include <string_view>

namespace quillora::remote_config {

/// How a remote value meets the local one: `Join` merges it into the existing value, `Replace` builds a new value,
/// `Append` fills the existing value in place.
enum class MergeStrategy : int { None = 0, Join = 1, Replace = 2, Append = 3 };

/// The strategy's name ("Join"); "None" for unknown numbers too.
std::string_view MergeStrategyName(MergeStrategy strategy);

} // namespace quillora::remote_config
