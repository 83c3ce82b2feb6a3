/*
 * Hands the host builder a newly made, shared vibrations plugin and returns the builder reference
 * that AddPlugin gives back.
 */
#include "toolkit/haptics/QuillVibrationsPluginExtensions.h"

#include <memory>

#include "framework/hosting/IAppHostBuilder.h"
#include "toolkit/haptics/QuillVibrationsPlugin.h"

namespace quillora {

vantor::IAppHostBuilder& QuillVibrationsPluginExtensions::AddQuillVibrations(vantor::IAppHostBuilder& appHostBuilder) {
    return appHostBuilder.AddPlugin(std::make_shared<QuillVibrationsPlugin>());
}

} // namespace quillora
