/*
 * Builds box colliders from the part bounds of the object's model when the object is created.
 * HandleCreated takes the model path from the mesh filter and PartBoxes supplies the bounds,
 * loading them only on the first request for that path.
 */
#include "game/level/furniture/ShapeColliders.h"

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/geometry/ModelLoader.h"
#include "engine/scene/SceneObject.h"

namespace stowly {
namespace {

/// The boxes of a model's shapes, read once per model for the whole run.
const std::vector<engine::Bounds>& PartBoxes(const std::string& model) {
    // Returning a reference into this map is sound because std::map keeps its elements in place
    // when others are added. An empty result is kept too, so such a model is not loaded again.
    static std::map<std::string, std::vector<engine::Bounds>, std::less<>> read;
    if (const auto found = read.find(model); found != read.end()) {
        return found->second;
    }
    const engine::ModelLoader loader(engine::Assets::Root() / "models");
    return read.emplace(model, loader.LoadPartBounds(model)).first->second;
}

} // namespace

void ShapeColliders::Describe(engine::TypeBuilder<ShapeColliders>& /*type*/) {}

void ShapeColliders::HandleCreated() {
    const engine::MeshFilter* filter = GetSceneObject().GetComponent<engine::MeshFilter>();
    if (filter == nullptr || filter->ModelPath().empty()) {
        return;
    }
    for (const engine::Bounds& part : PartBoxes(filter->ModelPath())) {
        auto& collider = GetSceneObject().AddComponent<engine::BoxCollider>();
        collider.SetCenter(part.Center());
        collider.SetSize(part.Size());
    }
}

} // namespace stowly
