#pragma once

#include "framework/hosting/IAppHostBuilder.h"

namespace quillora::pelora_tools {

/// The host-builder step that brings in the SDK.
class PeloraPluginExtensions {
public:
    /// Adds a new `PeloraPlugin`; returns the builder.
    static vantor::IAppHostBuilder& AddPelora(vantor::IAppHostBuilder& builder);
};

} // namespace quillora::pelora_tools
