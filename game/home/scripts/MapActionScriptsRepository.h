#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class SceneObject;
} // namespace engine

namespace stowly::home {

class IMapActionScript;

/// Marks a script class that the home's settings can name: by `Id`, or by the class's name when it is empty.
/// A component script with a `ResourcePath` is made from the template there. Holds for the marked class alone, not
/// for classes derived from it.
struct MapActionScriptAttribute {
    std::string Id;
    std::string ResourcePath;
};

/// What the repository knows of a marked class, in place of a look at its type at run time.
struct MapActionScriptType {
    /// The class's short name.
    std::string Name;
    /// Whether the class is a scene component.
    bool IsComponent = false;
    bool IsAbstract = false;
    /// A new instance of a plain class, by its parameterless constructor.
    std::function<std::shared_ptr<IMapActionScript>()> Construct;
    /// Adds a component of the class to an object.
    std::function<engine::Component&(engine::SceneObject&)> AddTo;
};

/// Something that makes the action script registered under one id.
class IMapActionScriptEntity {
public:
    virtual ~IMapActionScriptEntity() = default;
    virtual const std::string& Id() const = 0;
    /// A new script, or null when none can be made.
    virtual std::shared_ptr<IMapActionScript> Create() const = 0;
};

/// Makes a new instance of a plain script class.
class ClassActionEntity final : public IMapActionScriptEntity {
public:
    using Factory = std::function<std::shared_ptr<IMapActionScript>()>;

    ClassActionEntity(std::string id, Factory factory) : _id(std::move(id)), _factory(std::move(factory)) {}

    const std::string& Id() const override { return _id; }
    std::shared_ptr<IMapActionScript> Create() const override { return _factory ? _factory() : nullptr; }

private:
    std::string _id;
    Factory _factory;
};

/// Makes a new root object named after the id with a component of the script class on it. The object lives as long
/// as the script is held; a component that is no action script is destroyed with its object and nothing answered.
class ComponentActionEntity final : public IMapActionScriptEntity {
public:
    using Adder = std::function<engine::Component&(engine::SceneObject&)>;

    ComponentActionEntity(std::string id, Adder addComponent)
        : _id(std::move(id)), _addComponent(std::move(addComponent)) {}

    const std::string& Id() const override { return _id; }
    std::shared_ptr<IMapActionScript> Create() const override;

private:
    std::string _id;
    Adder _addComponent;
};

/// Makes a copy of the template at a resource path and answers its action-script component; a copy without one is
/// destroyed, and a missing template answers nothing. The copy lives as long as the script is held.
class ResourceActionEntity final : public IMapActionScriptEntity {
public:
    ResourceActionEntity(std::string id, std::string resourcePath)
        : _id(std::move(id)), _resourcePath(std::move(resourcePath)) {}

    const std::string& Id() const override { return _id; }
    const std::string& ResourcePath() const { return _resourcePath; }
    std::shared_ptr<IMapActionScript> Create() const override;

private:
    std::string _id;
    std::string _resourcePath;
};

/// The action scripts that the home's settings can name, by id. Built once per process on the first look-up from
/// the game's marked script classes (first registration of an id wins). Main thread only.
class MapActionScriptsRepository {
public:
    static constexpr std::size_t Capacity = 64;

    /// A marked class, in the order the game lists them.
    struct MarkedClass {
        MapActionScriptAttribute Attribute;
        MapActionScriptType Type;
    };

    MapActionScriptsRepository() = delete;

    static const std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& Entities();
    /// The entity of that id, or null.
    static const IMapActionScriptEntity* GetEntityOrDefault(const std::string& id);
    /// Adds under its id; throws `std::invalid_argument` for an id already present.
    static void AddEntity(std::shared_ptr<IMapActionScriptEntity> entity);
    static void Clear();
    /// Entities known without a marked class: none in this game.
    static void RegisterPredefinedEntities();

    /// Registers every marked class under its id, skipping ids already taken.
    static void BuildActionsRepository(const std::vector<MarkedClass>& marked);
    /// The attribute's id, or the class's name when it has none.
    static std::string GetActionId(const MapActionScriptAttribute& attribute, const MapActionScriptType& type);
    /// A resource or component entity for a component class; false for any other.
    static bool TryCreateComponentActionEntity(const MapActionScriptAttribute& attribute, const std::string& actionId,
                                               const MapActionScriptType& actionType,
                                               std::shared_ptr<IMapActionScriptEntity>& entity);
    /// A class entity for a plain class that is not abstract; false for any other.
    static bool TryCreateClassActionEntity(const MapActionScriptAttribute& attribute, const std::string& actionId,
                                           const MapActionScriptType& actionType,
                                           std::shared_ptr<IMapActionScriptEntity>& entity);

    /// The game's marked script classes.
    static std::vector<MarkedClass> GameScriptClasses();

private:
    static std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& Table();
};

} // namespace stowly::home
