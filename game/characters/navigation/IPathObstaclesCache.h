#pragma once

namespace stowly {

/// A path generator that remembers obstacles between plans, and can be told to forget them.
class IPathObstaclesCache {
public:
    virtual ~IPathObstaclesCache() = default;
    virtual void ResetObstacles() = 0;
};

} // namespace stowly
