/*
 * Ties the console's life to two host layers. At Core a new log cache is created and offered as
 * the current one, so records can be captured before any console exists. At CommonServices the
 * predicate decides whether the console type is bound as a singleton, and `RunAsync` later
 * resolves and initialises it.
 */
#include "devconsole/DevConsolePlugin.h"

#include "devconsole/DevConsole.h"
#include "devconsole/log/LogRecordsCache.h"
#include "engine/core/Log.h"
#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"

namespace vantor::devconsole {
namespace {

// The hooks are plain functions that do their work before returning this empty task, so an
// exception from them reaches the caller directly, not through the task.
engine::Task<void> Completed() {
    co_return;
}

// Caches live for the whole process: the log page keeps a reference after the plug-in is done with its own.
LogRecordsCache& NewCache() {
    // The vector holds pointers, so growing it never moves a cache that was already handed out.
    static std::vector<std::unique_ptr<LogRecordsCache>> caches;
    return *caches.emplace_back(std::make_unique<LogRecordsCache>());
}

void ReleaseCurrentCache() {
    if (LogRecordsCache* cache = LogRecordsCache::Current()) {
        cache->DecReference();
    }
}

} // namespace

// A null configuration becomes a default one here, which lets `RunAsync` dereference `_config`
// unchecked. The type is kept by address and must outlive the plug-in.
DevConsolePlugin::DevConsolePlugin(const Type& consoleType, std::shared_ptr<DevConsoleConfig> config,
                                   Predicate predicate)
    : _config(config != nullptr ? std::move(config) : std::make_shared<DevConsoleConfig>()), _consoleType(&consoleType),
      _predicate(std::move(predicate)) {}

std::vector<AppHostLayer> DevConsolePlugin::Layers() const {
    return {AppHostLayer::Core, AppHostLayer::CommonServices};
}

engine::Task<void> DevConsolePlugin::ConfigureAsync(std::shared_ptr<IAppHost> appHost, AppHostLayer layer,
                                                    engine::CancellationToken) {
    if (layer == AppHostLayer::Core) {
        LogRecordsCache& cache = NewCache();
        cache.TrySetAsCurrent();
        cache.IncReference();
        return Completed();
    }
    const bool allowed = _predicate == nullptr || _predicate();
    // Dropping the predicate once it has answered frees whatever it captured.
    _predicate = nullptr;
    if (allowed) {
        ioc::CreateService(appHost->ServiceContainer())
            .SetImplementationType(*_consoleType)
            .BindTo<IDevConsole>()
            .AsSingleton();
        _binded = true;
    } else {
        ReleaseCurrentCache();
    }
    return Completed();
}

engine::Task<void> DevConsolePlugin::RunAsync(std::shared_ptr<IAppHost> appHost, AppHostLayer layer,
                                              engine::CancellationToken) {
    if (layer != AppHostLayer::CommonServices) {
        return Completed();
    }
    if (_binded) {
        const std::shared_ptr<IDevConsole> console = ioc::GetService<IDevConsole>(appHost->ServiceContainer());
        // `Init` belongs to `DevConsole`, not to the interface, so another implementation of
        // `IDevConsole` is resolved but not initialised.
        if (auto* devConsole = dynamic_cast<DevConsole*>(console.get())) {
            devConsole->Init(*_config);
        }
    }
    // Released only after `Init`, so the log page can take its own reference first.
    ReleaseCurrentCache();
    return Completed();
}

} // namespace vantor::devconsole
