/*
 * Translates between reference paths and live objects, in both directions. An instance works in
 * one of two modes: with `_root` set, paths start below that object; otherwise their first step
 * picks one of `_roots` by name. `Resolve` splits off the component part and lets `FindObject`
 * walk the rest, while `PathOf` climbs from the target to the nearest anchor. The roots are held
 * as plain pointers, so the objects must outlive the instance's use.
 */
#include "engine/assets/ObjectPaths.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ObjectPaths::ObjectPaths(const Scene& scene) {
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        _roots.push_back(&scene.Root(i));
    }
}

SceneObject* ObjectPaths::FindObject(std::string_view path) const {
    if (_root != nullptr) {
        return path.empty() || path == "." ? _root : _root->Find(path);
    }
    const std::size_t slash = path.find('/');
    // For "Room/Shelf" the slash is at 4: "Room" picks the root and "Shelf" is searched below it.
    // Without a slash the whole path is the root's name. The first root of that name decides, even
    // if the rest isn't found under it.
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : _roots) {
        if (root->Name() == first) {
            return slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Object& ObjectPaths::Resolve(std::string_view path, Wanted wanted, Acceptor accepts) {
    const std::size_t colon = path.rfind(':');
    const std::string_view objectPath = path.substr(0, colon);
    const std::string_view typeName = colon == std::string_view::npos ? std::string_view() : path.substr(colon + 1);
    SceneObject* object = FindObject(objectPath);
    if (object == nullptr) {
        throw JsonValueError(fmt::format("no object at \"{}\"", objectPath));
    }
    if (wanted != Wanted::Component) {
        if (!typeName.empty()) {
            throw JsonValueError(fmt::format("\"{}\" names a component where an object belongs", path));
        }
        return *object;
    }
    // Without a type name the first component that `accepts` takes wins, so the order of
    // components matters then.
    for (const auto& component : object->Components()) {
        const bool named = typeName.empty() || (component->Type() != nullptr && component->Type()->Name() == typeName);
        if (named && accepts(*component)) {
            return *component;
        }
    }
    if (!typeName.empty()) {
        throw JsonValueError(fmt::format("no fitting component \"{}\" on \"{}\"", typeName, objectPath));
    }
    throw JsonValueError(fmt::format("no fitting component on \"{}\"", objectPath));
}

bool ObjectPaths::IsRoot(const SceneObject& object) const {
    return std::find(_roots.begin(), _roots.end(), &object) != _roots.end();
}

std::string ObjectPaths::PathOf(const Object& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    const SceneObject* object =
        component != nullptr ? &component->GetSceneObject() : dynamic_cast<const SceneObject*>(&target);
    if (object == nullptr) {
        return {};
    }
    std::string path;
    const SceneObject* walk = object;
    for (; walk != nullptr && walk != _root && !IsRoot(*walk); walk = walk->Parent()) {
        path = path.empty() ? walk->Name() : walk->Name() + "/" + path;
    }
    if (walk == nullptr) {
        return {};
    }
    // In template mode the root's own name is left out, as `FindObject` expects: a Peg under Board
    // gives "Board/Peg". In scene mode the root's name leads, as in "Room/Board/Peg".
    if (_root == nullptr) {
        path = path.empty() ? walk->Name() : walk->Name() + "/" + path;
    }
    // On a template's root this gives a path such as ":GridShelf", which `Resolve` reads as an
    // empty object path plus a type.
    if (component != nullptr && component->Type() != nullptr) {
        path += ":" + component->Type()->Name();
    }
    // The root of a template is "" when read; "." keeps it apart from "outside" when written.
    return path.empty() ? std::string(".") : path;
}

} // namespace engine
