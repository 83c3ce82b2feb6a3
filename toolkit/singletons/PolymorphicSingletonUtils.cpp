#include "toolkit/singletons/PolymorphicSingletonUtils.h"

#include "engine/core/Errors.h"
#include "toolkit/common/TypeNames.h"

namespace quillora {

void PolymorphicSingletonUtils::ThrowFailedToCreate(const std::type_info& type) {
    throw engine::NullReferenceError("Failed to create singleton instance of " + TypeNames::DisplayName(type) + ".");
}

} // namespace quillora
