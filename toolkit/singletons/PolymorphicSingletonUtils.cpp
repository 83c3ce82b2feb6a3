/*
 * Builds the one error that the singleton accessors raise, so the templates in the header need no
 * knowledge of the error type.
 */
#include "toolkit/singletons/PolymorphicSingletonUtils.h"

#include "framework/core/NullReferenceError.h"
#include "framework/core/TypeNameHelper.h"

namespace quillora {

void PolymorphicSingletonUtils::ThrowFailedToCreate(const std::type_info& type) {
    throw vantor::NullReferenceError("Failed to create singleton instance of " +
                                     vantor::TypeNameHelper::GetTypeDisplayName(type) + ".");
}

} // namespace quillora
