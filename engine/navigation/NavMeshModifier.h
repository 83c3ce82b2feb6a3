#pragma once

#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;

/// Marks an object and those below it for the surface's bake: with `ignoreFromBuild` they are left out, otherwise
/// their meshes count as walkable ground for a surface that bakes from marked meshes.
class NavMeshModifier final : public Component {
public:
    /// "ignoreFromBuild".
    static void Describe(TypeBuilder<NavMeshModifier>& type);

    bool IgnoreFromBuild() const { return _ignoreFromBuild; }
    void SetIgnoreFromBuild(bool ignore) { _ignoreFromBuild = ignore; }

private:
    bool _ignoreFromBuild = false;
};

} // namespace engine
