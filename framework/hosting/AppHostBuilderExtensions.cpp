#include "framework/hosting/AppHostBuilderExtensions.h"

#include "framework/hosting/AppHostExtensions.h"
#include "framework/threading/TaskExtensions.h"

namespace vantor {

void Run(IAppHostBuilder& builder, application_host::AppHostAction::Callback initializeAction,
         application_host::AppHostAction::Callback launchAction) {
    if (initializeAction) {
        AddAppInitializeAction(builder, std::move(initializeAction));
    }
    if (launchAction) {
        AddAppLaunchAction(builder, std::move(launchAction));
    }
    threading::ApplyExceptionLogger(RunAsync(builder.Build()), false);
}

IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, application_host::AppHostAction::Callback callback) {
    return builder.AddRunAction(AppHostLayer::CommonServices,
                                std::make_shared<application_host::AppHostAction>(std::move(callback)));
}

IAppHostBuilder& AddAppInitializeAction(IAppHostBuilder& builder, application_host::AppHostAction::Callback callback) {
    return builder.AddAppInitializeAction(std::make_shared<application_host::AppHostAction>(std::move(callback)));
}

IAppHostBuilder& AddAppInitializeAction(IAppHostBuilder& builder,
                                        application_host::AppHostActionAsync::Callback callback) {
    return builder.AddAppInitializeAction(std::make_shared<application_host::AppHostActionAsync>(std::move(callback)));
}

IAppHostBuilder& AddAppLaunchAction(IAppHostBuilder& builder, application_host::AppHostAction::Callback callback) {
    return builder.AddAppLaunchAction(std::make_shared<application_host::AppHostAction>(std::move(callback)));
}

} // namespace vantor
