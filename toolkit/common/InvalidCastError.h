#pragma once

#include "engine/core/Errors.h"

namespace quillora {

/// An object was asked for as a type that it is not (a cached record of another type).
class InvalidCastError final : public engine::Error {
public:
    using engine::Error::Error;
};

} // namespace quillora
