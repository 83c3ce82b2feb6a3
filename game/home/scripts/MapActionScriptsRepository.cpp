#include "game/home/scripts/MapActionScriptsRepository.h"

#include <stdexcept>

#include "game/home/actions/R01_OpenZone.h"
#include "game/home/actions/RemoveOldStuffAction.h"

namespace stowly::home {

namespace {

template <class T>
std::shared_ptr<IMapActionScriptEntity> ClassEntity() {
    return std::make_shared<ClassActionEntity>(std::string(T::ActionId),
                                               [] { return std::shared_ptr<IMapActionScript>(std::make_shared<T>()); });
}

} // namespace

std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& MapActionScriptsRepository::Table() {
    static std::map<std::string, std::shared_ptr<IMapActionScriptEntity>> table = [] {
        std::map<std::string, std::shared_ptr<IMapActionScriptEntity>> built;
        BuildActionsRepository(built);
        return built;
    }();
    return table;
}

void MapActionScriptsRepository::BuildActionsRepository(
    std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& table) {
    // The game's registered scripts, in the order their classes were declared; the first one of an id wins.
    for (std::shared_ptr<IMapActionScriptEntity> entity :
         {ClassEntity<R01_OpenZone>(), ClassEntity<RemoveOldStuffAction>()}) {
        table.try_emplace(entity->Id(), entity);
    }
}

const std::map<std::string, std::shared_ptr<IMapActionScriptEntity>>& MapActionScriptsRepository::Entities() {
    return Table();
}

const IMapActionScriptEntity* MapActionScriptsRepository::GetEntityOrDefault(const std::string& id) {
    const auto& table = Table();
    const auto found = table.find(id);
    return found != table.end() ? found->second.get() : nullptr;
}

void MapActionScriptsRepository::AddEntity(std::shared_ptr<IMapActionScriptEntity> entity) {
    if (entity == nullptr) {
        return;
    }
    if (!Table().try_emplace(entity->Id(), entity).second) {
        throw std::invalid_argument("An action script with the id '" + entity->Id() + "' is already registered");
    }
}

void MapActionScriptsRepository::Clear() {
    Table().clear();
}

} // namespace stowly::home
