#pragma once

#include <string>

namespace quillora {

/// Something that reports a title and version text, for the developer console's system page.
class IVersionReporter {
public:
    virtual ~IVersionReporter() = default;
    virtual std::string Title() const = 0;
    virtual std::string Version() const = 0;
};

} // namespace quillora
