#pragma once

#include "engine/core/Lifetime.h"

namespace engine {

/// Base of everything the engine owns and hands out by `Ref`: scene objects, components and assets.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const Lifetime& GetLifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

} // namespace engine
