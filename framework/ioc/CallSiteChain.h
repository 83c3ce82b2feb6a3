#pragma once

#include <cstddef>
#include <unordered_map>

#include "framework/core/Type.h"

namespace vantor::ioc {

/// The implementation types whose plans are being built within one resolution, to catch a type that needs itself.
class CallSiteChain {
public:
    /// `InvalidOperationError` naming the whole path when `type` is already in the chain.
    void Add(const Type& type);
    void Remove(const Type& type);

private:
    std::size_t _counter = 0;
    std::unordered_map<const Type*, std::size_t> _entered; // type -> when it entered
};

} // namespace vantor::ioc
