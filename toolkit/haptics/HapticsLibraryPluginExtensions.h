#pragma once

namespace vantor {
class IAppHostBuilder;
}

namespace quillora {

/// How a start-up adds the haptics library to the host.
class HapticsLibraryPluginExtensions {
public:
    HapticsLibraryPluginExtensions() = delete;

    /// Adds a new `HapticsLibraryPlugin`; returns the builder for chaining.
    static vantor::IAppHostBuilder& AddHapticsLibrary(vantor::IAppHostBuilder& appHostBuilder);
};

} // namespace quillora
