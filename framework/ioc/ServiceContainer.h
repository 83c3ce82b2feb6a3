#pragma once

#include <memory>

#include "framework/ioc/IServiceContainer.h"
#include "framework/ioc/ServiceContainerOptions.h"

namespace vantor::ioc {

class ServiceProviderEngine;

/// The container that an application host makes: a facade over one engine. Any thread.
class ServiceContainer final : public IServiceContainer {
public:
    /// With the default options.
    ServiceContainer();
    /// `NotSupportedError` ("Mode") for a mode other than `RuntimeMultiThread`.
    explicit ServiceContainer(const ServiceContainerOptions& options);
    ~ServiceContainer() override;

    bool ContainsAbstraction(const Type& abstraction) const override;
    void AddService(const IServiceDescriptor& descriptor) override;
    std::shared_ptr<void> GetService(const Type& serviceType) override;
    void Dispose() override;

private:
    std::unique_ptr<ServiceProviderEngine> _engine;
};

} // namespace vantor::ioc
