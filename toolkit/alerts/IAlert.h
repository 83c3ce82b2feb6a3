#pragma once

#include <optional>
#include <string>

namespace quillora {

/// One shown alert. Held by `Ref`, since the alert's object goes when it closes.
class IAlert {
public:
    virtual ~IAlert() = default;
    /// The tag it was shown with; absent for none.
    virtual const std::optional<std::string>& Tag() const = 0;
    /// Starts its closing; later calls do nothing.
    virtual void Close() = 0;
};

} // namespace quillora
