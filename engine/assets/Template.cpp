/*
 * Copies the template's tree by handing its shared file to SceneBuilder.
 */
#include "engine/assets/Template.h"

#include "engine/assets/SceneBuilder.h"

namespace engine {

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return SceneBuilder::BuildTemplate(_file, parent);
}

} // namespace engine
