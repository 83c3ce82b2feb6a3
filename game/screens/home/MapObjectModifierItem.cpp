/*
 * Keeps one card's selection, skin and sprite, and turns them into what is seen. A click on the
 * select button only raises `Selected`; the owner answers with `SetIsSelected`, which goes through
 * `UpdateView` to refresh the background and the selected mark.
 */
#include "game/screens/home/MapObjectModifierItem.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/maps/home/MapObjectSkin.h"
#include "ui/controls/QuillButton.h"

namespace stowly::home {

void MapObjectModifierItem::Describe(engine::TypeBuilder<MapObjectModifierItem>& type) {
    type.Base<MapObjectControlItem>();
    type.Field("_iconRoot", &MapObjectModifierItem::_iconRoot);
    type.Field("_icon", &MapObjectModifierItem::_icon);
    type.Field("_selectButton", &MapObjectModifierItem::_selectButton);
    type.Field("_selectedStateHolder", &MapObjectModifierItem::_selectedStateHolder);
    type.Field("_selectedColor", &MapObjectModifierItem::_selectedColor);
}

void MapObjectModifierItem::HandleCreated() {
    if (_selectButton) {
        _selectButton->OnClick.Subscribe(*this, [this] { Selected.Raise(*this); });
    }
}

void MapObjectModifierItem::SetIsSelected(bool selected) {
    _isSelected = selected;
    UpdateView();
}

// The image receives a raw pointer, so the card keeps the shared one to hold the sprite alive. The
// old sprite is released only after the image has switched to the new one.
void MapObjectModifierItem::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    if (engine::Image* icon = _icon.Get()) {
        icon->SetSprite(sprite.get());
        icon->SetEnabled(sprite != nullptr);
    }
    _iconSprite = std::move(sprite);
}

void MapObjectModifierItem::SetSkin(MapObjectSkin& skin) {
    _skin = engine::Ref<MapObjectSkin>(skin);
}

void MapObjectModifierItem::UpdateView() {
    MapObjectControlItem::UpdateView();
    if (engine::Graphic* background = _background.Get()) {
        background->SetColor(_isSelected ? _selectedColor : engine::Color::White());
    }
    if (_selectedStateHolder) {
        // Only a bought skin shows the mark. It excludes the state in `IsPurchasedStateActive`,
        // which needs a bought card that is not selected; a selected card not yet bought shows
        // just the colour.
        _selectedStateHolder->SetActive(IsPurchased() && _isSelected);
    }
}

} // namespace stowly::home
