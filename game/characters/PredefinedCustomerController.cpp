/*
 * Registers a named character's fields, loads its face sprite and makes live copies of it.
 */
#include "game/characters/PredefinedCustomerController.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"

namespace stowly {

void PredefinedCustomerController::Describe(engine::TypeBuilder<PredefinedCustomerController>& type) {
    type.Base<CustomerController>();
    type.Field("_id", &PredefinedCustomerController::_id);
    type.Field("_name", &PredefinedCustomerController::_name);
    type.Field("_icon", &PredefinedCustomerController::_icon);
}

std::shared_ptr<const engine::Sprite> PredefinedCustomerController::LoadIcon(int pixelHeight) const {
    // Without an icon path the sprite library isn't asked at all, and the caller gets null.
    if (_icon.empty()) {
        return nullptr;
    }
    return engine::SpriteLibrary::Load(_icon, pixelHeight);
}

PredefinedCustomerController& PredefinedCustomerController::Instantiate(engine::SceneObject* parent) const {
    engine::SceneObject& copy = engine::SceneObject::Instantiate(GetSceneObject(), parent);
    // The dereference relies on the copy carrying this component, as the copied object does.
    return *copy.GetComponent<PredefinedCustomerController>();
}

} // namespace stowly
