#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/types/TypeBuilder.h"
#include "engine/core/types/Types.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/SceneRuntime.h"
#include "toolkit/save/QuillGameSaveDataOf.h"

namespace quillora::testing {

/// A save record with a few members of its own and counters on its hooks.
class TestSaveData final : public QuillGameSaveDataOf<TestSaveData> {
public:
    static void Describe(engine::TypeBuilder<TestSaveData>& type) {
        type.Base<QuillGameSaveData>();
        type.Field("LevelNumber", &TestSaveData::levelNumber);
        type.Field("CollectedStuff", &TestSaveData::collected);
    }

    void OnAfterLoad() override {
        QuillGameSaveData::OnAfterLoad();
        ++afterLoads;
    }
    void OnBeforeSave() override { ++saves; }
    void OnApplicationClose() override { ++closes; }

    int levelNumber = 1;
    std::vector<std::string> collected{"mug"};
    int afterLoads = 0;
    int saves = 0;
    int closes = 0;
};

/// A fresh key-value store in a temporary folder and a running scene runtime; the record is kept under the
/// game's key.
class SaveTest : public ::testing::Test {
protected:
    static constexpr const char* Key = "GameSaveData";

    void SetUp() override {
        engine::SceneRuntime::Install();
        engine::Types::Register<TestSaveData>(Key);
        engine::KeyValueStore::Install(engine::KeyValueStore::Open(folder / "prefs.db"));
    }
    void TearDown() override { engine::KeyValueStore::Install(nullptr); }

    engine::KeyValueStore& Store() { return engine::KeyValueStore::Instance(); }

    engine::testing::TemporaryFolder folder;
};

} // namespace quillora::testing
