/*
 * Lends pins to a level and takes them back for reuse. _pool holds the pins made and _usedPins
 * those lent out, so a pin is free when it is in the first list and not in the second. With a
 * template set, one pin is made on creation, and more only when a request finds none free.
 */
#include "game/pins/PinManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/pins/Pin.h"

namespace stowly {

void PinManager::Describe(engine::TypeBuilder<PinManager>& type) {
    type.Field("_template", &PinManager::_template);
}

void PinManager::SetTemplate(Pin& pinTemplate) {
    _template = pinTemplate;
}

void PinManager::HandleCreated() {
    if (Pin* pinTemplate = _template.Get()) {
        pinTemplate->GetSceneObject().SetActive(false);
        CreatePin();
    }
}

Pin& PinManager::CreatePin() {
    engine::SceneObject& copy = engine::SceneObject::Instantiate(_template->GetSceneObject(), &GetSceneObject());
    Pin& pin = *copy.GetComponent<Pin>();
    _pool.emplace_back(pin);
    return pin;
}

Pin& PinManager::GetUnusedPin() {
    for (const engine::Ref<Pin>& pooled : _pool) {
        Pin* pin = pooled.Get();
        if (pin != nullptr && std::find(_usedPins.begin(), _usedPins.end(), pooled) == _usedPins.end()) {
            _usedPins.push_back(pooled);
            return *pin;
        }
    }
    // CreatePin reads the template without a check, so it must still be alive here.
    Pin& pin = CreatePin();
    _usedPins.emplace_back(pin);
    return pin;
}

void PinManager::FreePin(Pin& pin) {
    // Handlers and link go before the pin counts as free, so its next user does not inherit them.
    pin.CleanUp();
    std::erase_if(_usedPins, [&pin](const engine::Ref<Pin>& used) { return used.Get() == &pin; });
}

void PinManager::FreeAllPins() {
    for (const engine::Ref<Pin>& pooled : _pool) {
        if (Pin* pin = pooled.Get()) {
            pin->CleanUp();
            pin->HidePin();
        }
    }
    _usedPins.clear();
}

} // namespace stowly
