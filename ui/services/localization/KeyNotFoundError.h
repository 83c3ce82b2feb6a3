#pragma once

#include "engine/core/Errors.h"

namespace quillora::localization {

/// A key or name that a table does not hold.
class KeyNotFoundError : public engine::Error {
public:
    using engine::Error::Error;
};

} // namespace quillora::localization
