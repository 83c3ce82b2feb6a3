#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

/// The saved choice of one customisable object (or furniture box): the index of its chosen variant.
struct CustomizableObjectData {
    /// No variant chosen.
    static constexpr int NoVariant = -1;

    /// Stored as "variantIndex".
    static void Describe(engine::TypeBuilder<CustomizableObjectData>& type);

    int variantIndex = NoVariant;
};

} // namespace stowly
