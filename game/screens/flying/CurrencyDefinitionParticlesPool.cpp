/*
 * Builds a square canvas image for each request, gives it the icon that the HUD defines for the
 * pool's currency, and destroys the whole object when the icon comes back.
 */
#include "game/screens/flying/CurrencyDefinitionParticlesPool.h"

#include "engine/canvas/ISprite.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/screens/CurrencyIcons.h"
#include "game/screens/hud/GameHudManager.h"

namespace stowly {

engine::Image* CurrencyDefinitionParticlesPool::Get(engine::Transform& parent) {
    engine::SceneObject& object = engine::SceneObject::Create("CurrencyParticle");
    object.SetParent(&parent.GetSceneObject(), false);
    object.AddComponent<engine::RectTransform>().SetSizeDelta(engine::Vector2(IconSize, IconSize));
    engine::Image& image = object.AddComponent<engine::Image>();
    // The icons fly over the interface, so they must not catch touches meant for controls below.
    image.SetRaycastTarget(false);
    if (const GameHudManager* hud = GameHudManager::Instance()) {
        try {
            const auto sprite = CurrencyIcons::Load(&hud->GetCurrencyDefinition(static_cast<int>(_currency)));
            CurrencyIcons::Apply(&image, sprite.get());
        } catch (const engine::ArgumentOutOfRangeError&) {
            // A HUD without this currency's definition flies plain icons.
        }
    }
    return &image;
}

void CurrencyDefinitionParticlesPool::Return(engine::Image& image) {
    // Destroys the object, not just its image, so the caller must not touch the image afterwards.
    engine::SceneObject::Destroy(image.GetSceneObject());
}

} // namespace stowly
