/*
 * Describes the type index on top of what the base product describes.
 */
#include "game/pools/TypedFactoryProduct.h"

namespace stowly {

void TypedFactoryProduct::Describe(engine::TypeBuilder<TypedFactoryProduct>& type) {
    type.Base<BaseFactoryProduct<TypedFactoryProduct>>();
    type.Field("_typeIndex", &TypedFactoryProduct::_typeIndex);
}

} // namespace stowly
