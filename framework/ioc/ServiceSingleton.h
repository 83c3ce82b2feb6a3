#pragma once

#include <memory>

#include "framework/hosting/AppHost.h"
#include "framework/ioc/ServiceProviderExtensions.h"

namespace vantor::ioc {

/// Static access to a service that must exist, found in the attached host's container on first use and kept.
/// Accessor classes derive from it (`class AudioService : public ServiceSingleton<IAudioService>`). Main thread.
template <class T>
class ServiceSingleton {
public:
    /// `InvalidOperationError` when no service is bound to T; `NullReferenceError` with no host attached.
    static T& Instance() {
        if (_instance == nullptr) {
            _instance = GetRequiredService<T>(AppHost::ServiceContainer());
        }
        return *_instance;
    }

private:
    static inline std::shared_ptr<T> _instance;
};

/// Static access to an optional service: kept once found, asked for again at every use until then. Main thread.
template <class T>
class ServiceNullableSingleton {
public:
    /// The service, or null when none is bound; `NullReferenceError` with no host attached.
    static T* Instance() {
        if (_instance == nullptr) {
            _instance = GetService<T>(AppHost::ServiceContainer());
        }
        return _instance.get();
    }

private:
    static inline std::shared_ptr<T> _instance;
};

} // namespace vantor::ioc
