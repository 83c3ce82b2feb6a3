#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace stowly::home {

class IMapActionScript;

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

/// The action scripts that the home's settings can name, by id. Built once per process on the first look-up from
/// the game's registered script classes (first registration of an id wins). Main thread only.
class MapActionScriptsRepository {
public:
    static constexpr std::size_t Capacity = 64;

    MapActionScriptsRepository() = delete;

    static const std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& Entities();
    /// The entity of that id, or null.
    static const IMapActionScriptEntity* GetEntityOrDefault(const std::string& id);
    /// Adds under its id; throws `std::invalid_argument` for an id already present.
    static void AddEntity(std::shared_ptr<IMapActionScriptEntity> entity);
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& Table();
    static void BuildActionsRepository(std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& table);
};

} // namespace stowly::home
