#pragma once

#include "framework/ioc/ServiceLifetime.h"

namespace vantor::ioc {

/// The knobs of a container. Every container of the program runs with `Default()`.
class ServiceContainerOptions {
public:
    ServiceContainerOptions(ServiceContainerMode mode, bool captureDisposableTransientServices,
                            bool allowToInjectDefaults)
        : _mode(mode), _captureDisposableTransientServices(captureDisposableTransientServices),
          _allowToInjectDefaults(allowToInjectDefaults) {}

    /// Multi-threaded, transients not captured, every constructor parameter required.
    static const ServiceContainerOptions& Default() {
        static const ServiceContainerOptions options(ServiceContainerMode::RuntimeMultiThread, false, false);
        return options;
    }

    ServiceContainerMode Mode() const { return _mode; }
    /// Whether disposable transient objects are disposed with their scope too.
    bool CaptureDisposableTransientServices() const { return _captureDisposableTransientServices; }
    /// Whether a constructor parameter with no registered service may be passed as null.
    bool AllowToInjectDefaults() const { return _allowToInjectDefaults; }

private:
    ServiceContainerMode _mode;
    bool _captureDisposableTransientServices;
    bool _allowToInjectDefaults;
};

} // namespace vantor::ioc
