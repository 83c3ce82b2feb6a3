#pragma once

#include <string>

namespace quillora {

/// A currency as the HUD shows it: its name and its icon.
class ICurrency {
public:
    virtual ~ICurrency() = default;
    virtual const std::string& Name() const = 0;
    /// The icon sprite's path under assets/sprites/ (without extension).
    virtual const std::string& Icon() const = 0;
};

} // namespace quillora
