/*
 * Binds one haptics module to two service interfaces at the layer of common service modules, then
 * resolves it in the run step and initialises its library. ConfigureAsync has to come before
 * RunAsync, which asks the container for that binding. The library stays silent until the run step
 * is done.
 */
#include "toolkit/haptics/HapticsLibraryPlugin.h"

#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/haptics/HapticsLibraryServiceModule.h"

namespace quillora {

std::vector<vantor::AppHostLayer> HapticsLibraryPlugin::Layers() const {
    return {vantor::AppHostLayer::CommonServiceModules};
}

engine::Task<void> HapticsLibraryPlugin::ConfigureAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer,
                                                        engine::CancellationToken) {
    vantor::ioc::CreateEngineService<HapticsLibraryServiceModule>(appHost->ServiceContainer())
        .ExclusivelyBindTo<IHapticServiceModule>()
        .ExclusivelyBindTo<IHapticServiceEmphasisModule>()
        .AsSingleton();
    return engine::Task<void>::Completed();
}

engine::Task<void> HapticsLibraryPlugin::RunAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer,
                                                  engine::CancellationToken) {
    auto module = vantor::ioc::GetService<IHapticServiceModule>(appHost->ServiceContainer());
    // The cast gives null for a null module or one of another type, and the initialisation is then
    // skipped.
    if (auto* library = dynamic_cast<HapticsLibraryServiceModule*>(module.get())) {
        library->Library().Initialize();
    }
    return engine::Task<void>::Completed();
}

} // namespace quillora
