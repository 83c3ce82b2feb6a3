/*
 * Keeps the loaded records in a list in load order and passes them to the key-value storage for
 * writing. A record comes in through the header's `Load` template, which ends in `Enter`; a save
 * by identifier looks it up in the list again. The constructor ties the list to the application's
 * end by subscribing to the event of a handler it places in the scene.
 */
#include "toolkit/save/GameDataManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/common/InvalidCastError.h"
#include "toolkit/save/GameDataManagerEventsHandler.h"

namespace quillora {
namespace {

constexpr const char* HandlerObjectName = "GameDataManagerEventsHandler";

} // namespace

GameDataManager& GameDataManager::Instance() {
    static GameDataManager* manager = new GameDataManager(); // lives until the process ends, like its handler
    return *manager;
}

GameDataManager::GameDataManager() {
    engine::SceneObject& object = engine::SceneObject::Create(HandlerObjectName);
    auto& handler = object.AddComponent<GameDataManagerEventsHandler>();
    object.DontDestroyOnLoad();
    handler.ApplicationClosing.SubscribeFor(engine::ApplicationLifetime(), [this] { HandleApplicationClosing(); });
}

std::string GameDataManager::GetIdentifierFromType(const std::type_info& type) {
    return TypeNames::FullName(type);
}

std::shared_ptr<IGameData> GameDataManager::GetData(std::string_view identifier) const {
    // `Load` enters a record only after this search has found none, so the first match is the one
    // to use.
    const auto found = std::find_if(_cache.begin(), _cache.end(),
                                    [identifier](const auto& entry) { return entry.first == identifier; });
    return found != _cache.end() ? found->second : nullptr;
}

bool GameDataManager::Save(std::string_view identifier) {
    const std::shared_ptr<IGameData> record = GetData(identifier);
    return record != nullptr && Save(identifier, *record);
}

void GameDataManager::SaveAll() {
    // A copy, so that a hook that loads or removes a record can't invalidate the walk.
    const auto records = _cache;
    for (const auto& [identifier, record] : records) {
        Save(identifier, *record);
    }
}

void GameDataManager::Remove(std::string_view identifier) {
    std::erase_if(_cache, [identifier](const auto& entry) { return entry.first == identifier; });
    _storage.Remove(identifier);
}

bool GameDataManager::IsBlank(std::string_view identifier) {
    return std::all_of(identifier.begin(), identifier.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    });
}

void GameDataManager::LogLoadFailure(std::exception_ptr error) {
    engine::Log::Exception(error);
}

void GameDataManager::ThrowWrongType(std::string_view identifier, const std::type_info& wanted) {
    throw InvalidCastError(
        fmt::format("The data under '{}' is not of type '{}'.", identifier, TypeNames::FullName(wanted)));
}

// The record is cached before its hook runs, so a hook that loads the same identifier gets this
// record and not a second one.
void GameDataManager::Enter(const std::string& identifier, std::shared_ptr<IGameData> record) {
    _cache.emplace_back(identifier, record);
    record->OnAfterLoad();
}

bool GameDataManager::Save(std::string_view identifier, IGameData& data) {
    // Outside the `try`, so an error of the hook reaches the caller, while a failed write is
    // logged and becomes false.
    data.OnBeforeSave();
    // `typeid` on the reference gives the record's dynamic type, not `IGameData`.
    const std::string id = IsBlank(identifier) ? TypeNames::FullName(typeid(data)) : std::string(identifier);
    try {
        _storage.Save(id, data);
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        return false;
    }
    return true;
}

void GameDataManager::HandleApplicationClosing() {
    const auto records = _cache;
    // All closing hooks run before the first write, so a change that one hook makes in another
    // record is still saved.
    for (const auto& entry : records) {
        entry.second->OnApplicationClose();
    }
    SaveAll();
}

} // namespace quillora
