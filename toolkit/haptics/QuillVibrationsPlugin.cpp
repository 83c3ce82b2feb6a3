/*
 * Registers the Android vibration module under its base class and the haptic module interface,
 * then starts it in the run step. ConfigureAsync has to come before RunAsync, which resolves the
 * module through the interface bound there.
 */
#include "toolkit/haptics/QuillVibrationsPlugin.h"

#include "framework/hosting/IAppHost.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/haptics/QuillVibrationsService_Android.h"

namespace quillora {
namespace {

engine::Task<void> Completed() {
    // An empty coroutine body gives a task with nothing to wait for.
    co_return;
}

} // namespace

std::vector<vantor::AppHostLayer> QuillVibrationsPlugin::Layers() const {
    return {vantor::AppHostLayer::CommonServiceModules};
}

engine::Task<void> QuillVibrationsPlugin::ConfigureAsync(std::shared_ptr<vantor::IAppHost> appHost,
                                                         vantor::AppHostLayer, engine::CancellationToken) {
    vantor::ioc::CreateService<QuillVibrationsService_Android>(appHost->ServiceContainer())
        .ExclusivelyBindTo<QuillVibrationsService>()
        .ExclusivelyBindTo<IHapticServiceModule>()
        .AsSingleton();
    return Completed();
}

engine::Task<void> QuillVibrationsPlugin::RunAsync(std::shared_ptr<vantor::IAppHost> appHost, vantor::AppHostLayer,
                                                   engine::CancellationToken) {
    auto module = vantor::ioc::GetService<IHapticServiceModule>(appHost->ServiceContainer());
    // The interface could be bound to a module that is not a QuillVibrationsService; the cast is
    // then null and Run is not called.
    if (auto* vibrations = dynamic_cast<QuillVibrationsService*>(module.get())) {
        vibrations->Run();
    }
    return Completed();
}

} // namespace quillora
