#pragma once

#include <functional>
#include <memory>

#include "devconsole/DevConsoleConfig.h"
#include "devconsole/DevConsolePlugin.h"
#include "framework/core/Type.h"
#include "framework/hosting/IAppHostBuilder.h"

namespace vantor::devconsole {

/// How start-up adds the console of class T (derived from `DevConsole`, made with no arguments) to the host.
/// Each form returns the builder.
class DevConsolePluginExtension {
public:
    DevConsolePluginExtension() = delete;

    using ConfigAction = std::function<void(DevConsoleConfig&)>;

    /// A default configuration; a null `predicate` always builds the console.
    template <class T>
    static IAppHostBuilder& AddDevConsole(IAppHostBuilder& builder, DevConsolePlugin::Predicate predicate = {}) {
        return AddDevConsole<T>(builder, std::shared_ptr<DevConsoleConfig>(), std::move(predicate));
    }
    /// A default configuration filled at once by `action` (required).
    template <class T>
    static IAppHostBuilder& AddDevConsole(IAppHostBuilder& builder, const ConfigAction& action,
                                          DevConsolePlugin::Predicate predicate = {}) {
        auto config = std::make_shared<DevConsoleConfig>();
        action(*config);
        return AddDevConsole<T>(builder, std::move(config), std::move(predicate));
    }
    /// `config`, or a default one when null.
    template <class T>
    static IAppHostBuilder& AddDevConsole(IAppHostBuilder& builder, std::shared_ptr<DevConsoleConfig> config,
                                          DevConsolePlugin::Predicate predicate = {}) {
        if (config == nullptr) {
            config = std::make_shared<DevConsoleConfig>();
        }
        return builder.AddPlugin(
            std::make_shared<DevConsolePlugin>(Type::Of<T>(), std::move(config), std::move(predicate)));
    }
};

} // namespace vantor::devconsole
