#pragma once

#include "engine/core/Errors.h"

namespace stowly {

/// A lookup by key found nothing where the key must exist (a home's settings by id).
class KeyNotFoundError : public engine::Error {
public:
    using Error::Error;
};

} // namespace stowly
