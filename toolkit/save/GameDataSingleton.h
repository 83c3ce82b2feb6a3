#pragma once

#include <memory>
#include <string>

#include "engine/core/types/Json.h"
#include "toolkit/save/GameDataManager.h"
#include "toolkit/save/IGameData.h"

namespace quillora {

/// A record of its own in the save-data store, reached through a static instance: T (the class that derives from
/// this, described with `Describe`) is loaded on first use under its full name and saved with `Save()`. Main thread
/// only.
template <class T>
class GameDataSingleton : public IGameData {
public:
    /// The one record of T, loaded on first use (fresh when nothing readable is stored).
    static T& Instance() {
        std::shared_ptr<T>& instance = Slot();
        if (instance == nullptr) {
            instance = GameDataManager::Instance().Load<T>(Identifier());
        }
        return *instance;
    }
    /// The key the record is stored under.
    static std::string Identifier() { return GameDataManager::GetIdentifierFromType<T>(); }

    /// Writes the record through the store; false when it could not be written.
    bool Save() { return GameDataManager::Instance().Save(Identifier()); }

    void OnAfterLoad() override {}
    void OnBeforeSave() override {}
    void OnApplicationClose() override {}
    void WriteJson(nlohmann::json& out) const override { out = engine::Json::Write(static_cast<const T&>(*this)); }
    void ReadJson(const nlohmann::json& in) override { engine::Json::Read(in, static_cast<T&>(*this)); }

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

} // namespace quillora
