#pragma once

#include <string_view>

#include "ui/services/remoteconfig/RemoteConfigOperatingMode.h"
#include "ui/services/remoteconfig/RemoteConfigUtils.h"

namespace quillora {

/// The toolkit's first overlay, kept for targets that say where they may be changed: a target whose operating mode
/// lacks `Build` is left alone; any other is overlaid by the same rules and with the same error as
/// `remote_config::RemoteConfigUtils`. Main thread only.
class RemoteConfigUtils {
public:
    /// T is described and implements `IRemoteConfigOperatingMode`; the caller includes its type builder.
    template <class T>
    static void ApplyRemoteConfig(T& target, std::string_view json) {
        const remote_config::IRemoteConfigOperatingMode& mode = target;
        if (!remote_config::HasMode(mode.OperatingMode(), remote_config::RemoteConfigOperatingMode::Build)) {
            return;
        }
        remote_config::RemoteConfigUtils::ApplyRemoteConfig(target, json);
    }
};

} // namespace quillora
