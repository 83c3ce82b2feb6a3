/*
 * Checks how the controller plays map scripts one after another, and how it creates them from ids.
 * The scripts, their callbacks and the controller's start and stop events write to one shared log,
 * so a test can compare the exact order of what happened. For each script that runs to its end the
 * order is run, done, dispose. The worker advances with the frame loop, so a test has to run
 * frames before it reads the log.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Routines.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "game/home/actions/OpenZoneDefaultAction.h"
#include "game/home/actions/ProgressionStepDefaultAction.h"
#include "game/home/actions/PurchaseObjectDefaultAction.h"
#include "game/home/actions/R01_OpenZone.h"
#include "game/home/actions/RemoveOldStuffAction.h"
#include "game/home/scripts/MapActionScriptsController.h"

namespace stowly::home {
namespace {

constexpr double Frame = 1.0 / 60.0;

/// A script that logs its run, waits some frames and may add others from inside its run.
class LoggingScript final : public IMapActionScript {
public:
    // The script keeps a reference to the log and still writes to it when disposed, so the log
    // must outlive the script.
    LoggingScript(std::string name, std::vector<std::string>& log, int frames = 1)
        : _name(std::move(name)), _log(log), _frames(frames) {}

    bool IsComplete() const override { return true; }
    // With zero frames the routine is empty: neither "run" nor OnRun happens, and the log shows
    // only the script's done and dispose.
    engine::Routine Run() override { return frames() > 0 ? Play(this) : engine::Routine(); }
    void Dispose() override { _log.push_back("dispose " + _name); }

    // Called within the run, after its log entry and before its first wait, so whatever it adds
    // arrives while this script is still the running one.
    std::function<void()> OnRun;

private:
    int frames() const { return _frames; }
    // The coroutine keeps a bare pointer to the script across its waits, so the script has to stay
    // alive until the routine ends or is dropped.
    static engine::Routine Play(LoggingScript* self) {
        self->_log.push_back("run " + self->_name);
        if (self->OnRun) {
            self->OnRun();
        }
        for (int i = 0; i < self->_frames; ++i) {
            co_await engine::Routines::NextFrame();
        }
    }

    std::string _name;
    std::vector<std::string>& _log;
    int _frames;
};

// Gives each test a fresh scene with one controller. The handlers write into this fixture, which
// outlives the controller because TearDown unloads the scene first.
class MapActionScriptsControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { engine::SceneRuntime::Install(); }
    void SetUp() override {
        scene = &engine::Scenes::Create("Scripts");
        controller = &scene->CreateObject("Actions").AddComponent<MapActionScriptsController>();
        controller->StartPlaying.SubscribeFor(engine::ApplicationLifetime(), [this] { log.push_back("start"); });
        controller->StopPlaying.SubscribeFor(engine::ApplicationLifetime(), [this] { log.push_back("stop"); });
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }
    std::shared_ptr<LoggingScript> Script(const std::string& name, int frames = 1) {
        return std::make_shared<LoggingScript>(name, log, frames);
    }
    // The name is captured by value because the callback runs long after this call has returned.
    MapActionScriptsController::Callback Done(const std::string& name) {
        return [this, name](IMapActionScript&) { log.push_back("done " + name); };
    }

    engine::Scene* scene = nullptr;
    MapActionScriptsController* controller = nullptr;
    std::vector<std::string> log;
};

TEST_F(MapActionScriptsControllerTest, PushedScriptsRunAfterTheRunningOneInReverseOrderBeforeTheQueue) {
    auto a = Script("A");
    a->OnRun = [this] {
        // B and C are pushed while A runs, and the last one pushed goes first: C, then B. D was
        // queued before either of them and still comes last.
        controller->RunActionScriptASAP(Script("B"), Done("B"));
        controller->RunActionScriptASAP(Script("C"), Done("C"));
    };
    controller->EnqueueActionScript(a, Done("A"));
    controller->EnqueueActionScript(Script("D"), Done("D"));
    // The controller counts as playing from the enqueue on, before a frame has run.
    EXPECT_TRUE(controller->IsPlaying());
    // Thirty frames are half a second: enough for four scripts of one frame each and the fifth of
    // a second the idle worker waits before it stops.
    RunFrames(30);

    const std::vector<std::string> expected = {"start",  "run A",     "done A",    "dispose A", "run C",
                                               "done C", "dispose C", "run B",     "done B",    "dispose B",
                                               "run D",  "done D",    "dispose D", "stop"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(MapActionScriptsControllerTest, AnIdleWorkerEndsAfterAFifthOfASecondAndAScriptWithinItJoinsTheSameRun) {
    controller->EnqueueActionScript(Script("empty", 0), Done("empty"));
    RunFrames(1);
    EXPECT_EQ(log.back(), "dispose empty");
    RunFrames(6); // 0.1 s idle: a new script joins the same run
    controller->EnqueueActionScript(Script("late", 0), Done("late"));
    // Half a second is well past the idle limit, so the worker has stopped by the end of this
    // call.
    RunFrames(30);
    // A single "start" proves that the late script joined the run that was already open.
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 1);
    EXPECT_EQ(log.back(), "stop");

    // After the stop, the next script starts a new run.
    controller->EnqueueActionScript(Script("again", 0), Done("again"));
    RunFrames(30);
    EXPECT_EQ(std::count(log.begin(), log.end(), "start"), 2);
}

TEST_F(MapActionScriptsControllerTest, StoppingFinalisesTheRunningScriptDropsTheWaitingOnesAndTakesNoMore) {
    controller->EnqueueActionScript(Script("long", 100), Done("long"));
    controller->EnqueueActionScript(Script("waiting"), Done("waiting"));
    // Lets the long script begin, so that Stop() meets one running script and one waiting.
    RunFrames(2);
    controller->Stop();
    RunFrames(2);
    controller->EnqueueActionScript(Script("after"), Done("after"));
    RunFrames(2);

    // The running script gets its done callback although most of its 100 frames were still to
    // come. The waiting one is disposed without a callback, and one enqueued after the stop is
    // disposed without being run.
    EXPECT_NE(std::find(log.begin(), log.end(), "done long"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "dispose waiting"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "done waiting"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "run after"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "dispose after"), log.end());
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(MapActionScriptsControllerTest, ScriptsAreFoundByIdAndARoleMismatchFallsBackToTheRolesDefault) {
    EXPECT_NE(std::dynamic_pointer_cast<R01_OpenZone>(controller->CreateOpenZoneAction("R01_OpenZone")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<RemoveOldStuffAction>(
                  controller->CreateProgressionStepAction("RemoveOldStuffAction")),
              nullptr);
    // The id exists but names a progression step, so a request for an open-zone script gets that
    // role's default instead of a script of the wrong kind. The next check is the same case the
    // other way round.
    EXPECT_NE(
        std::dynamic_pointer_cast<OpenZoneDefaultAction>(controller->CreateOpenZoneAction("RemoveOldStuffAction")),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ProgressionStepDefaultAction>(
                  controller->CreateProgressionStepAction("R01_OpenZone")),
              nullptr);
    // An empty id also leads to the default of the role.
    EXPECT_NE(std::dynamic_pointer_cast<PurchaseObjectDefaultAction>(controller->CreatePurchaseObjectAction("")),
              nullptr);
    // This call names no role, so there is no default to fall back on and an unknown id gives
    // null.
    EXPECT_EQ(controller->CreateActionScript("nothing"), nullptr);
}

} // namespace
} // namespace stowly::home
