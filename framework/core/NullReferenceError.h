#pragma once

#include "engine/core/Errors.h"

namespace vantor {

/// Something that the call needs has not been set up (no application host is attached).
class NullReferenceError final : public engine::Error {
public:
    using engine::Error::Error;
};

} // namespace vantor
