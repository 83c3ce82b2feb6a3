#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types/JsonContext.h"

namespace engine {

class Scene;
class SceneObject;

/// References written as paths relative to a root: "Room/Shelf" names an object, "Room/Shelf:GridShelf" a
/// component of it by registered type name. Relative to a scene file, a path starts with the name of one of the
/// file's roots; relative to a template, with a child of the template's root, and "" (or ".") is that root itself.
class ObjectPaths final : public ObjectReferences {
public:
    /// Paths below one object, the root of a template copy.
    explicit ObjectPaths(SceneObject& root) : _root(&root) {}
    /// Paths from the roots of a scene file (added as they are made), or of a whole scene.
    ObjectPaths() = default;
    explicit ObjectPaths(const Scene& scene);

    void AddRoot(SceneObject& root) { _roots.push_back(&root); }

    Object& Resolve(std::string_view path, Wanted wanted, Acceptor accepts) override;
    std::string PathOf(const Object& target) override;
    Object* Remap(const Object&) override { return nullptr; }

    /// The object at an object path (no component part), or null.
    SceneObject* FindObject(std::string_view path) const;

private:
    bool IsRoot(const SceneObject& object) const;

    SceneObject* _root = nullptr;
    std::vector<SceneObject*> _roots;
};

} // namespace engine
