#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class LocalizedTextModule;
class QuillButton;
} // namespace quillora::ui

namespace stowly::home {

class MapObject;

/// A shortcut button to one map object, with the object's name and pin icon. The home screen hides it and nothing
/// shows it. Animations run on real time.
class MapMissionButton final : public engine::Component {
public:
    /// "_button", "_canvasGroup", "_text", "_icon".
    static void Describe(engine::TypeBuilder<MapMissionButton>& type);

    MapObject* GetMapObject() const { return _mapObject.Get(); }
    bool Interactable() const;
    void SetInteractable(bool interactable);
    /// A new object reloads the name and the icon; nothing for null.
    void SetMapObject(MapObject* mapObject);
    void Show(bool animate);
    void Hide(bool animate);

    engine::Event<MapObject*> Click;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    engine::Ref<quillora::ui::QuillButton> _button;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<quillora::ui::LocalizedTextModule> _text;
    engine::Ref<engine::Image> _icon;
    engine::Ref<MapObject> _mapObject;
    std::shared_ptr<const engine::Sprite> _iconSprite;
};

} // namespace stowly::home
