#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly::home {

/// How a skin is posed in the skin shop's picture, and the objects that exist only for that picture (hidden on the
/// map when the icon is model-independent).
class MapObjectSkinIcon final : public engine::Component {
public:
    /// "_rotation", "_modelIndependent", "_objects".
    static void Describe(engine::TypeBuilder<MapObjectSkinIcon>& type);

    const engine::Quaternion& LocalRotation() const { return _rotation; }
    void SetLocalRotation(const engine::Quaternion& rotation) { _rotation = rotation; }
    /// The picture's world rotation: inverse(`LocalRotation`) × this object's world rotation.
    engine::Quaternion Rotation() const;
    bool IsModelIndependent() const { return _modelIndependent; }

    /// The icon's objects: the listed ones, or the direct children when none are listed.
    std::vector<engine::SceneObject*> IconObjects() const;
    void Show();
    void Hide();
    void GetRenderers(std::vector<engine::Renderer*>& found, bool includeInactive) const;
    /// The union of the icon objects' renderers' world bounds; zero bounds when none.
    engine::Bounds GetWorldBounds() const;

private:
    void SetIconObjectsActive(bool active);

    engine::Quaternion _rotation = engine::Quaternion::Identity();
    bool _modelIndependent = false;
    std::vector<engine::Ref<engine::SceneObject>> _objects;
};

} // namespace stowly::home
