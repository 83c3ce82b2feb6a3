#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/types/Json.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/items/placement/GameLayers.h"
#include "game/level/ILevelObjectID.h"
#include "game/level/ISaveable.h"
#include "game/level/Level.h"
#include "game/level/Room.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/RecordTypes.h"
#include "game/records/level/LevelData.h"

namespace stowly::testing {

/// A saveable level object that keeps its state in the doors' map under its own name and counts what the level
/// asks of it.
class FixtureSaveable final : public engine::Component, public ISaveable, public ILevelObjectID {
public:
    const std::string& ID() const override { return _id; }
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }
    void InitID() override { _id = GetSceneObject().Name(); }

    void SaveToSaveData(LevelData& data) override { data.Doors[_id].state = state; }
    void RemoveFromSaveData(LevelData& data) override { data.Doors.erase(_id); }
    bool SaveDataIsValid(const LevelData&, const LevelObjectsIndex& index) override {
        seenIndex = index;
        return valid;
    }
    void LoadFromSaveData(LevelData& data, const LevelObjectsIndex&) override {
        ++loads;
        if (const auto found = data.Doors.find(_id); found != data.Doors.end()) {
            state = found->second.state;
        }
    }

    bool valid = true;
    int state = 0;
    int loads = 0;
    LevelObjectsIndex seenIndex;

private:
    std::string _id;
};

/// Exposes the installation of the save instance, as the start-up makes it.
struct SaveInstaller final : quillora::QuillGameSaveDataOf<SaveInstaller> {
    using QuillGameSaveData::SetInstance;
};

/// Collects the errors logged while it lives.
class ErrorLog {
public:
    ErrorLog() {
        engine::Log::MessageLogged().SubscribeFor(_listener, [this](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Error) {
                errors.push_back(entry.message);
            }
        });
    }
    std::vector<std::string> errors;

private:
    engine::Lifetime _listener;
};

/// A level scene built in code: a root object that becomes the level once `StartLevel` adds the component, with
/// rooms and saveables below it. Each test has a process, and so a save record, of its own.
class LevelTest : public ::testing::Test {
protected:
    static constexpr const char* SceneName = "lvlTest";
    static constexpr double Frame = 1.0 / 60.0;

    void SetUp() override {
        RegisterRecordTypes();
        GameLayers::Define();
        save = std::make_shared<GameSaveData>();
        SaveInstaller::SetInstance(save, "GameSaveData");
        SetUpScene();
    }
    /// A new scene of this name with an empty level root; the save record stays.
    void SetUpScene() {
        scene = &engine::Scenes::Create(SceneName);
        root = &scene->CreateObject("Level");
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }

    Room& AddRoom(const std::string& name) {
        engine::SceneObject& object = scene->CreateObject(name);
        object.SetParent(root, false);
        return object.AddComponent<Room>();
    }
    FixtureSaveable& AddSaveable(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = scene->CreateObject(name);
        object.SetParent(parent != nullptr ? parent : root, false);
        return object.AddComponent<FixtureSaveable>();
    }
    /// Adds the level (its creation runs at once) and runs the frame in which it starts.
    Level& StartLevel() {
        Level& level = root->AddComponent<Level>();
        engine::FrameLoop::RunFrame(Frame, false);
        return level;
    }
    /// A record that the level of this scene accepts, at stage `index` of its one stage.
    LevelData& MatchingRecord(int index) {
        LevelData& data = save->CurrentLevel();
        data.LevelSceneName = SceneName;
        data.LevelStages = {"stowly"};
        data.ActiveStageIndex = index;
        return data;
    }

    /// Lays remote values over the settings, as the start-up's overlay does.
    static void OverlaySettings(const nlohmann::json& remote) {
        for (const auto& [key, value] : remote.items()) {
            const auto error = engine::Json::ReadMember(*GameSettings::Instance(), key, value);
            ASSERT_FALSE(error) << key << ": " << *error;
        }
    }

    std::shared_ptr<GameSaveData> save;
    engine::Scene* scene = nullptr;
    engine::SceneObject* root = nullptr;
};

} // namespace stowly::testing
