#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly::home {

/// The cover over a room that is not open yet, with the objects that belong to it (a ribbon, a bow) and come and go
/// with it. Main thread only.
class MapZoneShade final : public engine::Component {
public:
    /// "_bindToObjects".
    static void Describe(engine::TypeBuilder<MapZoneShade>& type);

    /// The cover's mesh and renderer on its own object, looked up once; null when missing.
    engine::MeshFilter* MeshFilter();
    engine::MeshRenderer* MeshRenderer();
    const std::vector<engine::Ref<engine::SceneObject>>& BindToObjects() const { return _bindToObjects; }

    /// Activates (deactivates) the cover and the objects bound to it.
    void Show();
    void Hide();

private:
    void SetShown(bool shown);

    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::vector<engine::Ref<engine::SceneObject>> _bindToObjects;
};

} // namespace stowly::home
