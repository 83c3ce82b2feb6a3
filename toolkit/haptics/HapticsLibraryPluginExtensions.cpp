/*
 * Hands the host builder a newly made, shared haptics library plugin and returns the builder
 * reference that AddPlugin gives back.
 */
#include "toolkit/haptics/HapticsLibraryPluginExtensions.h"

#include <memory>

#include "framework/hosting/IAppHostBuilder.h"
#include "toolkit/haptics/HapticsLibraryPlugin.h"

namespace quillora {

vantor::IAppHostBuilder& HapticsLibraryPluginExtensions::AddHapticsLibrary(vantor::IAppHostBuilder& appHostBuilder) {
    return appHostBuilder.AddPlugin(std::make_shared<HapticsLibraryPlugin>());
}

} // namespace quillora
