#pragma once

#include <functional>
#include <memory>

#include "framework/hosting/AppHostAction.h"
#include "framework/hosting/AppHostActionAsync.h"
#include "framework/hosting/AppHostActionAsyncOf.h"
#include "framework/hosting/IAppHostBuilder.h"

namespace vantor {

/// Appends the given callbacks (empty ones are skipped) as an initialise and a launch action, builds the host and
/// starts its run, returning at once. A failed run is logged once as an exception; a cancelled one is not logged.
void Run(IAppHostBuilder& builder, application_host::AppHostAction::Callback initializeAction = {},
         application_host::AppHostAction::Callback launchAction = {});

/// A synchronous run action on layer `CommonServices`.
IAppHostBuilder& AddRunAction(IAppHostBuilder& builder, application_host::AppHostAction::Callback callback);

/// A synchronous initialise action.
IAppHostBuilder& AddAppInitializeAction(IAppHostBuilder& builder, application_host::AppHostAction::Callback callback);
/// An asynchronous initialise action.
IAppHostBuilder& AddAppInitializeAction(IAppHostBuilder& builder,
                                        application_host::AppHostActionAsync::Callback callback);
/// An asynchronous initialise action that receives `value`.
template <class T>
IAppHostBuilder& AddAppInitializeAction(IAppHostBuilder& builder,
                                        typename application_host::AppHostActionAsyncOf<T>::Callback callback,
                                        T value) {
    return builder.AddAppInitializeAction(
        std::make_shared<application_host::AppHostActionAsyncOf<T>>(std::move(callback), std::move(value)));
}

/// A synchronous launch action.
IAppHostBuilder& AddAppLaunchAction(IAppHostBuilder& builder, application_host::AppHostAction::Callback callback);

} // namespace vantor
