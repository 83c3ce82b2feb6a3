#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshFilter;
class Renderer;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly::home {

class HomeData;
class HomeMap;
class MapObject;
class MapObjectSkinIcon;

/// One look of a map object: either its own object (self-contained) or a list of part objects. Whether it was bought
/// is kept in the home record under the skin id.
class MapObjectSkin final : public engine::Component {
public:
    /// "_id", "_isDefault", "_objects".
    static void Describe(engine::TypeBuilder<MapObjectSkin>& type);

    /// Keeps the owner and reads the purchase from the record without creating one; hides a model-independent
    /// icon's objects, which exist only for the shop's picture.
    void Initialize(HomeMap& map, MapObject& mapObject);

    const std::string& Id() const { return _id; }
    MapObject* GetMapObject() const { return _mapObject.Get(); }
    bool IsDefault() const { return _isDefault; }
    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool purchased) { _isPurchased = purchased; }
    /// The skin's own object is active.
    bool IsVisible() const;
    /// Without part objects the skin is its own object.
    bool IsSelfContained() const { return _objects.empty(); }
    const std::vector<engine::Ref<engine::SceneObject>>& PartsObjects() const { return _objects; }
    /// The icon component on the skin's object, or null.
    MapObjectSkinIcon* Icon() const;

    /// A self-contained skin (de)activates its own object; otherwise each part object follows `state`.
    void SwitchState(bool state);
    void Show() { SwitchState(true); }
    void ShowPreview() { SwitchState(true); }
    void Hide() { SwitchState(false); }

    /// Records the purchase, clears the owner's count and writes the whole save at once.
    void SetSkinPurchased();

    void GetRenderers(std::vector<engine::Renderer*>& found, bool includeInactive) const;
    void GetMeshFilters(std::vector<engine::MeshFilter*>& found, bool includeInactive) const;
    /// The skin in its picture form: the icon's objects instead of the model, or simply shown without an icon.
    void ShowIcon();
    /// The union of the world bounds of the skin's active renderers; zero bounds when none.
    engine::Bounds CalculateWorldBounds() const;

private:
    std::vector<engine::SceneObject*> ModelRoots() const;

    std::string _id;
    bool _isDefault = false;
    std::vector<engine::Ref<engine::SceneObject>> _objects;
    HomeData* _data = nullptr;
    engine::Ref<MapObject> _mapObject;
    bool _isPurchased = false;
};

} // namespace stowly::home
