#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class Mesh;

/// Holds the mesh that the object's `MeshRenderer` draws. Meshes are shared: every filter made from one model holds
/// the same mesh, and a change to it shows in all of them.
class MeshFilter final : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// The model path the mesh was loaded from ("items/mug"); empty for a mesh made in code.
    const std::string& ModelPath() const { return _modelPath; }
    /// Loads the model (once per path for the whole run) and holds its mesh; an empty path holds none. Throws what
    /// the model loader throws.
    void SetModelPath(std::string path);

    /// The mesh of `assets/models/<path>.json`, loaded at the first call and shared after.
    static std::shared_ptr<Mesh> LoadModel(std::string_view path);

private:
    std::shared_ptr<Mesh> _mesh;
    std::string _modelPath;
};

} // namespace engine
