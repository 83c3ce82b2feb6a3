/*
 * Turns trigger contacts of characters into fades of the listed objects. Enter and exit share one
 * counter, and only its first rise and its return to zero start a fade.
 */
#include "game/maps/home/VisibilityController.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/maps/home/SeeThroughMapObject.h"

namespace stowly::home {

void VisibilityController::Describe(engine::TypeBuilder<VisibilityController>& type) {
    type.Field("_seeThrough", &VisibilityController::_seeThrough);
}

void VisibilityController::HandleTriggerEnter(engine::Collider& other) {
    if (!other.GetSceneObject().CompareTag(CharacterTag)) {
        return;
    }
    // With two characters, the first entry makes 1 and hides, the second makes 2 and does nothing;
    // the first exit leaves 1, the second reaches 0 and shows.
    if (++_collisions != 1) {
        return;
    }
    for (const engine::Ref<SeeThroughMapObject>& object : _seeThrough) {
        if (object) {
            object->Hide(true);
        }
    }
}

void VisibilityController::HandleTriggerExit(engine::Collider& other) {
    // The same tag test as on entry keeps the two sides of the counter balanced.
    if (!other.GetSceneObject().CompareTag(CharacterTag)) {
        return;
    }
    if (--_collisions > 0) {
        return;
    }
    for (const engine::Ref<SeeThroughMapObject>& object : _seeThrough) {
        if (object) {
            object->Show(true);
        }
    }
}

} // namespace stowly::home
