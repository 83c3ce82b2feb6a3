#pragma once

namespace vantor {

/// The host's plugin layers; a higher value runs earlier. Any integer is a layer: the named ones are those the
/// program uses.
enum class AppHostLayer : int {
    Application = 0,
    CommonServices = 10,
    Default = 10,
    CommonServiceModules = 20,
    Environment = 50,
    Core = 1000,
};

} // namespace vantor
