#pragma once

#include "toolkit/buildinfo/IVersionReporter.h"

namespace quillora {

/// Reports the engine's name and version.
class EngineVersionReporter final : public IVersionReporter {
public:
    static constexpr const char* EngineTitle = "Nookwise Engine";

    std::string Title() const override { return EngineTitle; }
    std::string Version() const override;
};

} // namespace quillora
