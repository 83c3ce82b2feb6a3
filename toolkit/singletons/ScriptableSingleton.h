#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/common/TypeNames.h"

namespace quillora {

/// Base of a settings asset of which there is one, assets/resources/<short name of T>.json ("ItemsLibrary"). T derives
/// from `ScriptableSingleton<T>` and describes its fields. A missing asset gives null with no message, and the load is
/// tried again at the next access. Main thread only.
template <class T>
class ScriptableSingleton {
public:
    virtual ~ScriptableSingleton() = default;

    /// The asset, loaded on first use and kept (assets live for the run); null while it is missing.
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& cache = Cache();
        if (cache == nullptr) {
            cache = engine::Resources::Load<T>(TypeNames::ShortName<T>());
        }
        return cache;
    }

private:
    static std::shared_ptr<T>& Cache() {
        static std::shared_ptr<T> cache;
        return cache;
    }
};

} // namespace quillora
