#pragma once

#include <memory>
#include <string>

#include "game/screens/flying/FlyingCurrencyFx.h"

namespace engine {
class Template;
}

namespace stowly {

/// Icons copied from an image template under the resources, loaded on first use; destroyed on return.
class CustomImageParticlesPool final : public FlyingCurrencyFx::IParticlesPool {
public:
    explicit CustomImageParticlesPool(std::string resourcesPath) : _resourcesPath(std::move(resourcesPath)) {}

    /// A copy of the template under `parent`; a missing template logs an error and gives null.
    engine::Image* Get(engine::Transform& parent) override;
    void Return(engine::Image& image) override;

private:
    std::string _resourcesPath;
    std::shared_ptr<const engine::Template> _template;
};

} // namespace stowly
