/*
 * Dresses the pin that Button() returns in one of two looks, each made of an icon, a colour and a
 * price. Both setters do nothing while there is no pin, so a look has to be applied again once the
 * pin exists.
 */
#include "game/maps/home/buttons/MapObjectButtonAnchor.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/SpriteLibrary.h"

namespace stowly::home {

namespace {

std::shared_ptr<const engine::Sprite> LoadIcon(const std::string& path) {
    // An empty path means no icon and skips the library; a path "a/b" loads "sprites/a/b.svg".
    if (path.empty()) {
        return nullptr;
    }
    return engine::SpriteLibrary::Load("sprites/" + path + ".svg", MapObjectButtonAnchor::IconPixels);
}

} // namespace

void MapObjectButtonAnchor::Describe(engine::TypeBuilder<MapObjectButtonAnchor>& type) {
    type.Base<MapButtonAnchorBase<MapObjectButton>>();
    type.Field("_buttonTemplate", &MapObjectButtonAnchor::_buttonTemplate);
    type.Field("_defaultIcon", &MapObjectButtonAnchor::_defaultIcon);
    type.Field("_lockedIcon", &MapObjectButtonAnchor::_lockedIcon);
    type.Field("_defaultColor", &MapObjectButtonAnchor::_defaultColor);
    type.Field("_lockedColor", &MapObjectButtonAnchor::_lockedColor);
}

std::shared_ptr<const engine::Sprite> MapObjectButtonAnchor::DefaultIcon() const {
    return LoadIcon(_defaultIcon);
}

void MapObjectButtonAnchor::SetUnlocked() {
    MapObjectButton* button = Button();
    if (button == nullptr) {
        return;
    }
    button->SetIcon(DefaultIcon());
    button->SetIconNativeSize();
    button->SetColor(_defaultColor);
    // Price 0 hides the text that an earlier SetLocked may have left visible.
    button->SetPrice(0);
}

void MapObjectButtonAnchor::SetLocked(int price) {
    MapObjectButton* button = Button();
    if (button == nullptr) {
        return;
    }
    button->SetIcon(LoadIcon(_lockedIcon));
    // Sizing follows SetIcon so that it works from the new sprite and not the previous look's.
    button->SetIconNativeSize();
    button->SetColor(_lockedColor);
    button->SetPrice(price);
}

} // namespace stowly::home
