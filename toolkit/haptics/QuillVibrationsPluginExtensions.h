#pragma once

namespace vantor {
class IAppHostBuilder;
}

namespace quillora {

/// How start-up adds the vibrations to the host.
class QuillVibrationsPluginExtensions {
public:
    QuillVibrationsPluginExtensions() = delete;

    /// Adds a new `QuillVibrationsPlugin`; returns the builder for chaining.
    static vantor::IAppHostBuilder& AddQuillVibrations(vantor::IAppHostBuilder& appHostBuilder);
};

} // namespace quillora
