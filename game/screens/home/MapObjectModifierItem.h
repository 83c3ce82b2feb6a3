#pragma once

#include <memory>

#include "engine/core/math/Color.h"
#include "game/screens/home/MapObjectControlItem.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace stowly::home {

class MapObjectSkin;

/// A skin card of the skin shop: the skin's 3D picture, its price, a select button that previews it and the
/// purchase button.
class MapObjectModifierItem final : public MapObjectControlItem {
public:
    /// The base's fields, "_iconRoot", "_icon", "_selectButton", "_selectedStateHolder", "_selectedColor".
    static void Describe(engine::TypeBuilder<MapObjectModifierItem>& type);

    bool IsSelected() const { return _isSelected; }
    void SetIsSelected(bool selected);
    engine::RectTransform* IconRoot() const { return _iconRoot.Get(); }
    engine::Image* IconImage() const { return _icon.Get(); }
    /// The card's drawn icon; the image shows only with one.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    const std::shared_ptr<const engine::Sprite>& Icon() const { return _iconSprite; }
    MapObjectSkin* Skin() const { return _skin.Get(); }
    void SetSkin(MapObjectSkin& skin);

    void UpdateView() override;

    engine::Event<MapObjectModifierItem&> Selected;

protected:
    bool IsPurchasedStateActive() const override { return IsPurchased() && !_isSelected; }
    void HandleCreated() override;

private:
    engine::Ref<engine::RectTransform> _iconRoot;
    engine::Ref<engine::Image> _icon;
    engine::Ref<quillora::ui::QuillButton> _selectButton;
    engine::Ref<engine::SceneObject> _selectedStateHolder;
    engine::Color _selectedColor = engine::Color::White();
    bool _isSelected = false;
    engine::Ref<MapObjectSkin> _skin;
    std::shared_ptr<const engine::Sprite> _iconSprite;
};

} // namespace stowly::home
