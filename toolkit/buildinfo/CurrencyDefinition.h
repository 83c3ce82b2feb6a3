#pragma once

#include <string>

#include "toolkit/buildinfo/ICurrency.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora {

/// A currency's authored definition, a settings asset that the HUD pairs with its counters.
class CurrencyDefinition final : public ICurrency {
public:
    /// Stored under "_name" and "_icon".
    static void Describe(engine::TypeBuilder<CurrencyDefinition>& type);

    const std::string& Name() const override { return _name; }
    const std::string& Icon() const override { return _icon; }

private:
    std::string _name;
    std::string _icon;
};

} // namespace quillora
