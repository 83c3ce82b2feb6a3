/*
 * Runs the level loader against a scene source that builds scenes in memory, and checks its
 * states, its tasks and the scenes left loaded. The source notes each name it is asked for, which
 * lets a test show that a call never reached it. Loads and unloads advance only as frames are run,
 * so a test starts an operation, may interfere before the first frame, and then lets Finish run it
 * to its end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Errors.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRuntime.h"
#include "game/manager/GameSession.h"
#include "game/manager/SceneLevelLoader.h"

namespace stowly {
namespace {

// Kept in a function-local static because the source is a plain function with no object to hold
// state. It therefore outlives each test, and SetUp has to clear it.
std::vector<std::string>& SourceCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// Every name is a scene of one root; "broken" fails as a broken scene file does.
void LevelSource(engine::Scene& scene, std::string_view name) {
    SourceCalls().emplace_back(name);
    if (name == "broken") {
        throw std::runtime_error("broken scene file");
    }
    engine::SceneObject& root = scene.CreateObject(std::string(name));
    if (name == "with_session") {
        root.AddComponent<GameSession>();
    }
}

void RunFrame() {
    engine::FrameLoop::RunFrame(1.0 / 60.0, false);
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

// SetUp puts the scene source in place before a test uses the loader, which is new for each test.
class SceneLevelLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneRuntime::Install();
        engine::Scenes::SetSource(&LevelSource);
        SourceCalls().clear();
    }

    // Runs frames until `task` ended; false when it never did.
    static bool Finish(const engine::Task<void>& task) {
        // The limit of ten frames turns a task that hangs into a failed assertion instead of an
        // endless loop. A cancelled task counts as completed too, so callers that care about the
        // outcome also call Result(), which throws the task's error.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) {
            RunFrame();
        }
        return task.IsCompleted();
    }

    // Counts by name and not just presence, since the same scene file can be loaded more than
    // once.
    static int LoadedCount(std::string_view name) {
        int count = 0;
        for (const engine::Scene* scene : engine::Scenes::All()) {
            count += scene->Name() == name ? 1 : 0;
        }
        return count;
    }

    SceneLevelLoader loader;
};

// The state is Unloading straight after the call, before any frame, so the old level's removal
// comes first. At the end only lvl2 is left.
TEST_F(SceneLevelLoaderTest, LoadingAnotherLevelUnloadsTheFirstThenLoadsTheSecond) {
    ASSERT_TRUE(Finish(loader.LoadAsync("lvl1", {})));
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_EQ(LoadedCount("lvl1"), 1);

    const engine::Task<void> second = loader.LoadAsync("lvl2", {});
    EXPECT_EQ(loader.GetState(), SceneLevelLoader::State::Unloading);
    ASSERT_TRUE(Finish(second));
    second.Result();
    EXPECT_EQ(LoadedCount("lvl1"), 0);
    EXPECT_EQ(LoadedCount("lvl2"), 1);
    EXPECT_EQ(loader.LoadedScene()->Name(), "lvl2");
    EXPECT_EQ(loader.GetState(), SceneLevelLoader::State::Ready);
}

// The task is complete on return, with no frame run, and the cleared call list stays empty, so the
// scene was not read again.
TEST_F(SceneLevelLoaderTest, LoadingTheLoadedLevelAgainEndsAtOnceWithoutTouchingScenes) {
    ASSERT_TRUE(Finish(loader.LoadAsync("lvl1", {})));
    SourceCalls().clear();
    const engine::Task<void> again = loader.LoadAsync("lvl1", {});
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(SourceCalls().empty());
}

TEST_F(SceneLevelLoaderTest, UnloadingWithNothingLoadedEndsAtOnce) {
    EXPECT_TRUE(loader.UnloadAsync({}).IsCompletedSuccessfully());
}

// The overlapping calls fail through their tasks and not by throwing from LoadAsync or
// UnloadAsync, and they are not queued. The first load then finishes as if they had not been made.
TEST_F(SceneLevelLoaderTest, ASecondOperationWhileOneRunsFailsAndLeavesTheFirstAlone) {
    const engine::Task<void> first = loader.LoadAsync("lvl1", {});
    const engine::Task<void> load = loader.LoadAsync("lvl2", {});
    const engine::Task<void> unload = loader.UnloadAsync({});
    EXPECT_THROW(load.Result(), engine::InvalidOperationError);
    EXPECT_THROW(unload.Result(), engine::InvalidOperationError);
    ASSERT_TRUE(Finish(first));
    first.Result();
    EXPECT_EQ(loader.LoadedScene()->Name(), "lvl1");
}

// The loader must wait for the scene it started itself. Neither an unrelated scene nor a second
// one named lvl1 may be mistaken for it, and both copies stay loaded.
TEST_F(SceneLevelLoaderTest, AnotherSceneLoadingMeanwhileDoesNotEndTheWait) {
    const engine::Task<void> load = loader.LoadAsync("lvl1", {});
    engine::Scenes::LoadAdditive("ResultScreen");
    engine::Scenes::LoadAdditive("lvl1"); // a second copy of the same file, not the loader's
    ASSERT_TRUE(Finish(load));
    EXPECT_EQ(loader.LoadedScene()->Name(), "lvl1");
    EXPECT_EQ(LoadedCount("lvl1"), 2);
}

// The list covers an empty name, dot names, both kinds of slash, a drive colon and a control
// character. Each is refused before a frame runs and leaves the loader Ready. Spaces, digits and
// underscores remain allowed.
TEST_F(SceneLevelLoaderTest, LevelIdsThatAreNotOnePlainFileNameAreRefusedBeforeAnySceneIsRead) {
    const char* hostile[] = {"", ".", "..", "../Start", "levels/lvl1", "a\\b", "/etc/passwd", "c:lvl1", "lvl\n1"};
    for (const char* id : hostile) {
        const engine::Task<void> load = loader.LoadAsync(id, {});
        EXPECT_THROW(load.Result(), engine::ArgumentOutOfRangeError) << id;
        EXPECT_EQ(loader.GetState(), SceneLevelLoader::State::Ready) << id;
    }
    EXPECT_TRUE(SourceCalls().empty());
    EXPECT_TRUE(SceneLevelLoader::IsPlainFileName("lvl1"));
    EXPECT_TRUE(SceneLevelLoader::IsPlainFileName("living room_2"));
}

// The source's own exception comes out of the task unchanged, and already before a frame has run.
// The load that follows shows the loader does not stay stuck in a loading state.
TEST_F(SceneLevelLoaderTest, AFailedLoadLeavesTheLoaderReadyForTheNext) {
    const engine::Task<void> broken = loader.LoadAsync("broken", {});
    EXPECT_THROW(broken.Result(), std::runtime_error);
    EXPECT_EQ(loader.GetState(), SceneLevelLoader::State::Ready);
    ASSERT_TRUE(Finish(loader.LoadAsync("lvl1", {})));
    EXPECT_TRUE(loader.IsLoaded());
}

TEST_F(SceneLevelLoaderTest, ACancelledLoadDropsItsSceneAndLeavesTheLoaderReady) {
    engine::CancellationTokenSource source;
    const engine::Task<void> load = loader.LoadAsync("lvl1", source.Token());
    // Cancelled before the first frame, while the load is still under way.
    source.Cancel();
    ASSERT_TRUE(Finish(load));
    EXPECT_THROW(load.Result(), engine::OperationCanceledError);
    EXPECT_EQ(loader.GetState(), SceneLevelLoader::State::Ready);
    // The scene is counted two frames after the task ended, which leaves the dropped scene time to
    // go.
    RunFrames(2);
    EXPECT_EQ(LoadedCount("lvl1"), 0);
    EXPECT_FALSE(loader.IsLoaded());
}

// The source puts a GameSession on the root of this scene only. The loader must drop its pointer
// on unloading, as the session is destroyed with its scene.
TEST_F(SceneLevelLoaderTest, TheFirstSessionPanelOnTheRootsIsRememberedAndForgottenOnUnload) {
    ASSERT_TRUE(Finish(loader.LoadAsync("with_session", {})));
    EXPECT_NE(loader.CurrentSession(), nullptr);
    ASSERT_TRUE(Finish(loader.UnloadAsync({})));
    EXPECT_EQ(loader.CurrentSession(), nullptr);
    EXPECT_FALSE(loader.IsLoaded());
}

} // namespace
} // namespace stowly
