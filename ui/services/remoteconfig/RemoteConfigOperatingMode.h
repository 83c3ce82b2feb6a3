#pragma once

namespace quillora::remote_config {

/// Where a remote overlay may change a target: in built games, in the editor; flags.
enum class RemoteConfigOperatingMode : int { None = 0, Build = 1, Editor = 2 };

/// Whether `mode` holds every flag of `flag`.
constexpr bool HasMode(RemoteConfigOperatingMode mode, RemoteConfigOperatingMode flag) {
    return (static_cast<int>(mode) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// A target that tells where an overlay may change it.
class IRemoteConfigOperatingMode {
public:
    virtual ~IRemoteConfigOperatingMode() = default;
    virtual RemoteConfigOperatingMode OperatingMode() const = 0;
};

} // namespace quillora::remote_config
