#pragma once

#include "engine/core/types/EnumDescription.h"

namespace quillora::ui {

/// Which formatter a number text shortens its value with.
enum class NumberFormatterType : int { None = 0, Custom = 1, AANotation = 2, SI = 3 };

void DescribeEnum(engine::EnumBuilder<NumberFormatterType>& type);

} // namespace quillora::ui
