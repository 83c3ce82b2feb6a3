#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace quillora::localization {

/// A name that is no culture was asked for.
class CultureNotFoundError : public engine::ArgumentOutOfRangeError {
public:
    explicit CultureNotFoundError(const std::string& name)
        : engine::ArgumentOutOfRangeError("Culture is not supported. '" + name +
                                          "' is an invalid culture identifier.") {}
};

} // namespace quillora::localization
