#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "toolkit/common/InvalidCastError.h"
#include "toolkit/common/TypeNames.h"
#include "toolkit/save/IGameData.h"
#include "toolkit/save/KeyValueGameDataStorage.h"

namespace quillora {

class GameDataManagerEventsHandler;

/// The save-data store: loads each record once per identifier, caches it in load order, and writes records back
/// on request, when the application is paused and when it quits (unless a pause already saved in that frame). One
/// per process, made at the first `Instance()`, which also places its events handler in the persistent scene.
/// Main thread only.
class GameDataManager {
public:
    /// The one store, created on first use.
    static GameDataManager& Instance();

    GameDataManager(const GameDataManager&) = delete;
    GameDataManager& operator=(const GameDataManager&) = delete;

    /// The identifier a record of that type is kept under: the type's full name (see `TypeNames::FullName`).
    template <class T>
    static std::string GetIdentifierFromType() {
        return GetIdentifierFromType(typeid(T));
    }
    static std::string GetIdentifierFromType(const std::type_info& type);

    /// The cached record of that identifier, or null.
    std::shared_ptr<IGameData> GetData(std::string_view identifier) const;
    /// The cached record as a T, or null when nothing is cached; throws `InvalidCastError` when the cached
    /// record is not a T.
    template <class T>
    std::shared_ptr<T> GetData(std::string_view identifier) const {
        return As<T>(GetData(identifier), identifier);
    }

    /// The record of that identifier (a blank one means T's own): the cached one, else the stored one, else a fresh
    /// T with its constructor's values when nothing is stored or the stored text can't be read (the error is logged).
    /// A record read or made here is cached and its `OnAfterLoad` runs. Never null; a cached record of another type
    /// throws `InvalidCastError`.
    template <class T>
    std::shared_ptr<T> Load(std::string_view identifier) {
        const std::string id = IsBlank(identifier) ? GetIdentifierFromType<T>() : std::string(identifier);
        if (std::shared_ptr<IGameData> cached = GetData(id)) {
            return As<T>(std::move(cached), id);
        }
        std::shared_ptr<T> record;
        try {
            record = _storage.Load<T>(id);
        } catch (...) {
            LogLoadFailure(std::current_exception());
        }
        if (record == nullptr) {
            record = std::make_shared<T>();
        }
        Enter(id, record);
        return record;
    }

    /// Saves the cached record of that identifier; false when none is cached or it could not be written.
    bool Save(std::string_view identifier);
    /// Saves every cached record in cache order; one that fails is logged and the others are still saved.
    void SaveAll();
    /// Drops the record from the cache and deletes its stored text.
    void Remove(std::string_view identifier);

    KeyValueGameDataStorage& Storage() { return _storage; }

private:
    GameDataManager();

    static bool IsBlank(std::string_view identifier);
    static void LogLoadFailure(std::exception_ptr error);
    [[noreturn]] static void ThrowWrongType(std::string_view identifier, const std::type_info& wanted);

    template <class T>
    static std::shared_ptr<T> As(std::shared_ptr<IGameData> record, std::string_view identifier) {
        if (record == nullptr) {
            return nullptr;
        }
        std::shared_ptr<T> cast = std::dynamic_pointer_cast<T>(std::move(record));
        if (cast == nullptr) {
            ThrowWrongType(identifier, typeid(T));
        }
        return cast;
    }

    void Enter(const std::string& identifier, std::shared_ptr<IGameData> record);
    bool Save(std::string_view identifier, IGameData& data);
    void HandleApplicationClosing();

    std::vector<std::pair<std::string, std::shared_ptr<IGameData>>> _cache;
    KeyValueGameDataStorage _storage;
};

} // namespace quillora
