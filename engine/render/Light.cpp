/*
 * Keeps the enabled lights in a list in the order they were enabled; the front one is the main
 * light.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/RenderPipeline.h"

namespace engine {
namespace {

std::vector<Light*>& List() {
    static std::vector<Light*> lights;
    return lights;
}

} // namespace

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("_color", &Light::_color);
    type.Field("_intensity", &Light::_intensity);
    type.Field("_shadows", &Light::_shadows);
    type.Field("_shadowStrength", &Light::_shadowStrength);
    type.Field("_shadowBias", &Light::_shadowBias);
}

Light* Light::Main() {
    return List().empty() ? nullptr : List().front();
}

void Light::HandleEnabled() {
    List().push_back(this);
    RenderPipeline::Install();
}

void Light::HandleDisabled() {
    // Erasing keeps the order of the rest, so the next oldest takes over; a light enabled again
    // joins at the back.
    std::erase(List(), this);
}

} // namespace engine
