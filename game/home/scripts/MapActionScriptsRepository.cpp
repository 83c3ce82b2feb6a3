/*
 * Turns ids into new action scripts. The first use of Table fills it from GameScriptClasses:
 * Marked captures at compile time how a class is made, and BuildActionsRepository wraps that in an
 * entity, trying the component kinds first and the plain class next. Create on an entity then
 * yields a script; one living on a scene object comes wrapped by HeldByObject, so the shared
 * pointer decides how long the object lives. Look-ups and AddEntity go through Table, so they see
 * the built list.
 */
#include "game/home/scripts/MapActionScriptsRepository.h"

#include <stdexcept>
#include <type_traits>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/home/actions/R01_OpenZone.h"
#include "game/home/actions/RemoveOldStuffAction.h"
#include "game/home/scripts/IMapActionScript.h"

namespace stowly::home {

namespace {

// A marked plain class of the game.
template <class T>
MapActionScriptsRepository::MarkedClass Marked(std::string name, MapActionScriptAttribute attribute = {}) {
    // AddTo is filled for a concrete component and Construct for a concrete plain class; an
    // abstract class gets neither, as the constexpr tests keep creation code for it from being
    // compiled.
    MapActionScriptType type;
    type.Name = std::move(name);
    type.IsComponent = std::is_base_of_v<engine::Component, T>;
    type.IsAbstract = std::is_abstract_v<T>;
    if constexpr (!std::is_abstract_v<T>) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            type.AddTo = [](engine::SceneObject& object) -> engine::Component& { return object.AddComponent<T>(); };
        } else {
            type.Construct = [] { return std::shared_ptr<IMapActionScript>(std::make_shared<T>()); };
        }
    }
    return {std::move(attribute), std::move(type)};
}

// A script that lives on a scene object: releasing the last reference destroys the object.
std::shared_ptr<IMapActionScript> HeldByObject(IMapActionScript& script, engine::SceneObject& object) {
    engine::Ref<engine::SceneObject> owner(object);
    // The deleter ignores the script pointer, since the script goes with its object, and asks the
    // Ref first, because the object may already be gone by then.
    return std::shared_ptr<IMapActionScript>(&script, [owner](IMapActionScript*) {
        if (owner) {
            engine::SceneObject::Destroy(*owner.Get());
        }
    });
}

} // namespace

std::shared_ptr<IMapActionScript> ComponentActionEntity::Create() const {
    if (!_addComponent) {
        return nullptr;
    }
    engine::SceneObject& object = engine::SceneObject::Create(_id);
    // The cast goes across from the component to the script interface, so it is null for a
    // component that doesn't implement it; the new object must then be destroyed or it would stay
    // in the scene.
    auto* script = dynamic_cast<IMapActionScript*>(&_addComponent(object));
    if (script == nullptr) {
        engine::SceneObject::Destroy(object);
        return nullptr;
    }
    return HeldByObject(*script, object);
}

std::shared_ptr<IMapActionScript> ResourceActionEntity::Create() const {
    const std::shared_ptr<const engine::Template> original = engine::Resources::LoadTemplate(_resourcePath);
    if (original == nullptr) {
        return nullptr;
    }
    engine::SceneObject& copy = original->Instantiate();
    auto* script = copy.GetComponent<IMapActionScript>();
    if (script == nullptr) {
        engine::SceneObject::Destroy(copy);
        return nullptr;
    }
    return HeldByObject(*script, copy);
}

// A new script class must be listed here for the build to register it; the string, not the C++
// type, becomes its id.
std::vector<MapActionScriptsRepository::MarkedClass> MapActionScriptsRepository::GameScriptClasses() {
    // In the order the classes are declared; each carries the mark with neither id nor resource.
    return {Marked<R01_OpenZone>("R01_OpenZone"), Marked<RemoveOldStuffAction>("RemoveOldStuffAction")};
}

std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& MapActionScriptsRepository::Table() {
    static std::map<std::string, std::shared_ptr<IMapActionScriptEntity>> table;
    static bool built = false;
    // The flag is never reset, so a table emptied by Clear isn't rebuilt and stays empty until
    // something is added.
    if (!built) {
        // Set first: the build itself looks the table up.
        built = true;
        RegisterPredefinedEntities();
        BuildActionsRepository(GameScriptClasses());
    }
    return table;
}

void MapActionScriptsRepository::RegisterPredefinedEntities() {}

void MapActionScriptsRepository::BuildActionsRepository(const std::vector<MarkedClass>& marked) {
    auto& table = Table();
    for (const MarkedClass& each : marked) {
        const std::string id = GetActionId(each.Attribute, each.Type);
        if (table.contains(id)) {
            continue;
        }
        std::shared_ptr<IMapActionScriptEntity> entity;
        // An abstract plain class satisfies neither, so its id stays free.
        if (TryCreateComponentActionEntity(each.Attribute, id, each.Type, entity) ||
            TryCreateClassActionEntity(each.Attribute, id, each.Type, entity)) {
            table.emplace(id, std::move(entity));
        }
    }
}

std::string MapActionScriptsRepository::GetActionId(const MapActionScriptAttribute& attribute,
                                                    const MapActionScriptType& type) {
    // An empty Id with the Name "R01_OpenZone" gives "R01_OpenZone"; with an Id of "Intro" the
    // answer would be "Intro".
    return !attribute.Id.empty() ? attribute.Id : type.Name;
}

bool MapActionScriptsRepository::TryCreateComponentActionEntity(const MapActionScriptAttribute& attribute,
                                                                const std::string& actionId,
                                                                const MapActionScriptType& actionType,
                                                                std::shared_ptr<IMapActionScriptEntity>& entity) {
    if (!actionType.IsComponent) {
        return false;
    }
    if (!attribute.ResourcePath.empty()) {
        entity = std::make_shared<ResourceActionEntity>(actionId, attribute.ResourcePath);
    } else {
        // For an abstract component AddTo is empty, and the entity's Create then answers null.
        entity = std::make_shared<ComponentActionEntity>(actionId, actionType.AddTo);
    }
    return true;
}

bool MapActionScriptsRepository::TryCreateClassActionEntity(const MapActionScriptAttribute& attribute,
                                                            const std::string& actionId,
                                                            const MapActionScriptType& actionType,
                                                            std::shared_ptr<IMapActionScriptEntity>& entity) {
    (void)attribute;
    if (actionType.IsComponent || actionType.IsAbstract || !actionType.Construct) {
        return false;
    }
    entity = std::make_shared<ClassActionEntity>(actionId, actionType.Construct);
    return true;
}

const std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& MapActionScriptsRepository::Entities() {
    return Table();
}

const IMapActionScriptEntity* MapActionScriptsRepository::GetEntityOrDefault(const std::string& id) {
    const auto& table = Table();
    const auto found = table.find(id);
    // The pointer doesn't own the entity, and Clear may end it, so use it at once rather than keep
    // it.
    return found != table.end() ? found->second.get() : nullptr;
}

void MapActionScriptsRepository::AddEntity(std::shared_ptr<IMapActionScriptEntity> entity) {
    if (entity == nullptr) {
        return;
    }
    // Table builds the game's own entries first, so their ids count as taken. The entity is passed
    // as a copy, so the message below can still read its id.
    if (!Table().try_emplace(entity->Id(), entity).second) {
        throw std::invalid_argument("An action script with the id '" + entity->Id() + "' is already registered");
    }
}

void MapActionScriptsRepository::Clear() {
    Table().clear();
}

} // namespace stowly::home
