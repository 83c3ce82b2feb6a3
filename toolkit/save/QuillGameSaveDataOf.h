#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/types/Json.h"
#include "engine/platform/Application.h"
#include "toolkit/save/GameDataManager.h"
#include "toolkit/save/QuillGameSaveData.h"

namespace quillora {

/// The typed accessors of the save record T (the class that derives from this): the record is loaded through the
/// store on first use under T's full name and becomes the process's save instance. T describes its own members with
/// `type.Base<QuillGameSaveData>()` first. Main thread only.
template <class T>
class QuillGameSaveDataOf : public QuillGameSaveData {
public:
    /// `GetInstance()`.
    static T* Instance() { return GetInstance(); }
    /// Loads the record, for start-up to do first thing.
    static void Preload() { GetInstance(); }

    /// The save instance as a T (null when the instance is of another type). Without an instance it loads one under
    /// T's identifier (a fresh T when nothing readable is stored) and installs it, so this path never gives null.
    static T* GetInstance() {
        if (const std::shared_ptr<QuillGameSaveData>& existing = InstancePointer()) {
            return dynamic_cast<T*>(existing.get());
        }
        const std::string identifier = GameDataManager::GetIdentifierFromType<T>();
        std::shared_ptr<T> record = GameDataManager::Instance().Load<T>(identifier);
        SetInstance(record, identifier);
        return record.get();
    }

    /// Forgets the stored record and installs a fresh one in its place.
    [[deprecated("Restart the application with RemoveAndCloseApplication instead.")]] static void RemoveAndReset() {
        const std::string identifier = StoredIdentifier();
        GameDataManager::Instance().Remove(identifier);
        ResetInstance(GameDataManager::Instance().Load<T>(identifier), identifier);
    }

    /// Deletes the record (cache and stored text) and quits, so that the next run starts afresh.
    static void RemoveAndCloseApplication() {
        GameDataManager::Instance().Remove(StoredIdentifier());
        engine::Application::Quit();
    }

    /// Deletes the record, stores `text` unchanged in its place and quits; the quit does not overwrite the text, as
    /// the record is no longer cached. Throws when the text can't be written.
    static void WriteRawTextAndCloseApplication(std::string_view text) {
        const std::string identifier = StoredIdentifier();
        GameDataManager::Instance().Remove(identifier);
        GameDataManager::Instance().Storage().WriteRawText(identifier, text);
        engine::Application::Quit();
    }

    void WriteJson(nlohmann::json& out) const override { out = engine::Json::Write(static_cast<const T&>(*this)); }
    void ReadJson(const nlohmann::json& in) override { engine::Json::Read(in, static_cast<T&>(*this)); }

private:
    static std::string StoredIdentifier() {
        const std::shared_ptr<QuillGameSaveData>& existing = InstancePointer();
        if (existing != nullptr && existing->QuillGameSaveData::Identifier()) {
            return *existing->QuillGameSaveData::Identifier();
        }
        return GameDataManager::GetIdentifierFromType<T>();
    }
};

} // namespace quillora
