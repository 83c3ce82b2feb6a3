/*
 * Loads an image template once, keeps it for later requests, and instantiates a copy of it for
 * each icon.
 */
#include "game/screens/flying/CustomImageParticlesPool.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace stowly {

engine::Image* CustomImageParticlesPool::Get(engine::Transform& parent) {
    // A failed load leaves _template null, so the next call tries again and logs again.
    if (!_template) {
        _template = engine::Resources::LoadTemplate(_resourcesPath);
        if (!_template) {
            engine::Log::Error("Failed to laod resource at path '{}'", _resourcesPath);
            return nullptr;
        }
    }
    engine::SceneObject& copy = _template->Instantiate();
    copy.SetParent(&parent.GetSceneObject(), false);
    engine::Image* image = copy.GetComponent<engine::Image>();
    if (image == nullptr) {
        // A copy without an Image is removed at once, or it would stay under the parent; the
        // caller gets null.
        engine::SceneObject::Destroy(copy);
    }
    return image;
}

void CustomImageParticlesPool::Return(engine::Image& image) {
    engine::SceneObject::Destroy(image.GetSceneObject());
}

} // namespace stowly
