#pragma once

#include "game/pools/BaseFactoryProduct.h"

namespace stowly {

/// A factory product with a type index, by which typed factories find its template and pooled copies.
class TypedFactoryProduct : public BaseFactoryProduct<TypedFactoryProduct> {
public:
    /// Stored as "_typeIndex".
    static void Describe(engine::TypeBuilder<TypedFactoryProduct>& type);

    virtual int TypeIndex() const { return _typeIndex; }

protected:
    TypedFactoryProduct() = default;

private:
    int _typeIndex = 0;
};

} // namespace stowly
