/*
 * Adds the SDK plugin to a host builder, making a new plugin instance on each call.
 */
#include "ui/pelora/PeloraPluginExtensions.h"

#include <memory>

#include "ui/pelora/PeloraPlugin.h"

namespace quillora::pelora_tools {

vantor::IAppHostBuilder& PeloraPluginExtensions::AddPelora(vantor::IAppHostBuilder& builder) {
    return builder.AddPlugin(std::make_shared<PeloraPlugin>());
}

} // namespace quillora::pelora_tools
