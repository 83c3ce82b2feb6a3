#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/Ref.h"

namespace quillora {

/// The checks of the polymorphic singleton accessors. A failed check throws `vantor::NullReferenceError` with
/// "Failed to create singleton instance of <type>." naming the requested type.
class PolymorphicSingletonUtils {
public:
    PolymorphicSingletonUtils() = delete;

    /// Passes when `allowNull` is set or the engine object lives.
    template <class T>
    static void AssertEngineObjectExists(const engine::Ref<T>& instance, bool allowNull) {
        if (!allowNull && !instance) {
            ThrowFailedToCreate(typeid(T));
        }
    }
    /// Passes when `allowNull` is set or the instance is there.
    template <class T>
    static void AssertInstanceExists(const std::shared_ptr<T>& instance, bool allowNull) {
        if (!allowNull && instance == nullptr) {
            ThrowFailedToCreate(typeid(T));
        }
    }

    [[noreturn]] static void ThrowFailedToCreate(const std::type_info& type);
};

} // namespace quillora
