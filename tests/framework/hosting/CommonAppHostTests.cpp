/*
 * Runs whole application hosts with recording plugins, actions and splashes, and compares the
 * journal they write with the exact order expected. A test fills a builder, builds the host,
 * starts RunAsync and then steps frames by hand, since plugin steps and the splash wait on them.
 * The clock follows those frames, which makes times comparable to within a frame or two. A process
 * can attach one host only, and the journal and cancellation source are static, so the tests count
 * on separate processes.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/AppHostBuilderExtensions.h"
#include "framework/hosting/AppHostLayerUtils.h"
#include "framework/hosting/CommonAppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "tests/framework/hosting/HostFixtures.h"

namespace vantor::application_host {
namespace {

using namespace vantor::fixtures;
using Strings = std::vector<std::string>;

class CommonAppHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseFrameClock();
        Journal().clear();
    }
};

AppHostAction::Callback Note(std::string entry) {
    return [entry](IAppHost&) { Journal().push_back(entry); };
}

// Layers go 1000, 20, 10, 5. Inside a layer, plugins configure in the order they were added, then
// run in that order, and then the layer's run actions follow. P2 names Core twice but is handled
// there once.
TEST_F(CommonAppHostTest, LayersRunHighestFirstAndEveryPluginConfiguresBeforeAnyRuns) {
    auto builder = AppHost::CreateDefault();
    builder->AddPlugin(std::make_shared<RecordingPlugin<1>>(AppHostLayerUtils::ToEnumerable(AppHostLayer::Default)))
        .AddPlugin(std::make_shared<RecordingPlugin<2>>(
            AppHostLayerUtils::ToEnumerable({AppHostLayer::Core, AppHostLayer::Default, AppHostLayer::Core})))
        .AddPlugin(
            std::make_shared<RecordingPlugin<3>>(AppHostLayerUtils::ToEnumerable(AppHostLayer::CommonServiceModules)))
        .AddPlugin(std::make_shared<RecordingPlugin<4>>(AppHostLayerUtils::ToEnumerable(AppHostLayer::Default)))
        .AddRunAction(static_cast<AppHostLayer>(5), std::make_shared<AppHostAction>(Note("run action 5")))
        .AddAppLaunchAction(std::make_shared<AppHostAction>(Note("launch")))
        .AddAppInitializeAction(std::make_shared<AppHostAction>(Note("initialise")));
    AddRunAction(*builder, Note("run action 10"));
    builder->SetApplicationSplash(std::make_shared<RecordingSplash>());

    const std::shared_ptr<IAppHost> host = builder->Build();
    // The host must not lean on its builder, which is gone before the run starts.
    builder.reset();
    engine::Task<void> run = host->RunAsync({});
    // Two seconds cover the splash's minimum of 1.2 s and the fade of 0.6 s, so "faded" makes it
    // into the journal.
    RunFrames(120);

    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(Journal(),
              (Strings{"show", "configure P2 1000", "run P2 1000", "configure P3 20", "run P3 20", "configure P1 10",
                       "configure P2 10", "configure P4 10", "run P1 10", "run P2 10", "run P4 10", "run action 10",
                       "run action 5", "initialise", "hide", "launch", "faded"}));
    EXPECT_EQ(AppHost::Instance(), host);
    EXPECT_EQ(ioc::GetRequiredService<IAppHost>(AppHost::ServiceContainer()).get(), host.get());
    const auto& common = static_cast<const CommonAppHost&>(*host);
    // After the run the host lets go of its splash, plugins and actions but keeps its layers:
    // 1000, 20, 10 and 5, the last of which holds only an action.
    EXPECT_EQ(common.ApplicationSplash(), nullptr);
    EXPECT_EQ(common.Plugins(), nullptr);
    EXPECT_EQ(common.Actions(), nullptr);
    EXPECT_EQ(common.Layers()->Count(), 4u);
}

TEST_F(CommonAppHostTest, PluginTypeIsAddedOnce) {
    auto builder = AppHost::CreateDefault();
    builder->AddPlugin(std::make_shared<RecordingPlugin<1>>(AppHostLayerUtils::ToEnumerable(AppHostLayer::Default)));
    builder->AddPlugin(nullptr);
    try {
        // Identity is the type, not the object or its layers, so asking for another layer does not
        // help. The refused plugin leaves the builder usable, and the null one before it is
        // ignored.
        builder->AddPlugin(std::make_shared<RecordingPlugin<1>>(AppHostLayerUtils::ToEnumerable(AppHostLayer::Core)));
        FAIL() << "a second plugin of one type was added";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "Failed to add plugin of type 'vantor::fixtures::RecordingPlugin<1>' because it already exists.");
    }
    // Neither the host pointer nor the task is kept by this statement, yet the run goes on through
    // the frames below.
    builder->Build()->RunAsync({});
    RunFrames(5);
    EXPECT_EQ(Journal(), (Strings{"configure P1 10", "run P1 10"}));
}

TEST_F(CommonAppHostTest, SecondHostIsRefusedBeforeItsSplashShows) {
    auto first = AppHost::CreateDefault();
    const std::shared_ptr<IAppHost> attached = first->Build();
    engine::Task<void> firstRun = attached->RunAsync({});
    // A host with no plugins, actions or splash has nothing to wait for and finishes inside the
    // call, without a frame.
    ASSERT_TRUE(firstRun.IsCompletedSuccessfully());

    auto second = AppHost::CreateDefault();
    second->SetApplicationSplash(std::make_shared<RecordingSplash>());
    engine::Task<void> secondRun = second->Build()->RunAsync({});
    ASSERT_TRUE(secondRun.IsFaulted());
    EXPECT_THROW(secondRun.Result(), engine::InvalidOperationError);
    try {
        // Result can be asked again on a faulted task and throws the same error, which is how both
        // the type and the text get checked.
        secondRun.Result();
    } catch (const engine::Error& error) {
        EXPECT_STREQ(error.what(), "Another application host is already attached.");
    }
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(AppHost::Instance(), attached);
    // A host runs once: a second run is refused rather than run with what the first let go of.
    engine::Task<void> again = attached->RunAsync({});
    ASSERT_TRUE(again.IsFaulted());
    try {
        again.Result();
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The application host has already been run.");
    }
}

TEST_F(CommonAppHostTest, FailingPluginStopsTheRunLeavesTheSplashUpAndIsLoggedOnce) {
    auto builder = AppHost::CreateDefault();
    builder->AddPlugin(
        std::make_shared<RecordingPlugin<1>>(AppHostLayerUtils::ToEnumerable(AppHostLayer::Core), "", "configure"));
    builder->AddPlugin(std::make_shared<RecordingPlugin<2>>(AppHostLayerUtils::ToEnumerable(AppHostLayer::Default)));
    builder->SetApplicationSplash(std::make_shared<RecordingSplash>());
    Strings logged;
    engine::Lifetime listener;
    engine::Log::MessageLogged().SubscribeFor(listener, [&logged](const engine::LogEntry& entry) {
        if (entry.level >= engine::LogLevel::Error) {
            logged.push_back(entry.message);
        }
    });

    vantor::Run(*builder, Note("initialise"), Note("launch"));
    // At over three seconds this is longer than the splash's minimum and fade together, so the
    // missing "hide" shows that the splash was left up, not that time ran out.
    RunFrames(200);

    // The plugin writes its entry before it throws, so the failing step is listed. P2 and both
    // callbacks never get their turn.
    EXPECT_EQ(Journal(), (Strings{"show", "configure P1 1000"}));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("configure P1 1000 failed"), std::string::npos);
}

TEST_F(CommonAppHostTest, RunWithoutCallbacksStillBuildsAndStartsTheHost) {
    auto builder = AppHost::CreateDefault();
    vantor::Run(*builder);
    // No frame has run: the host is attached and can be resolved from the container as soon as Run
    // returns.
    ASSERT_NE(AppHost::Instance(), nullptr);
    EXPECT_TRUE(ioc::ContainsAbstraction<IAppHost>(AppHost::ServiceContainer()));
}

TEST_F(CommonAppHostTest, ActionsNeedTheirCallbacks) {
    // Turns the outcome of a constructor into text: the name of the null argument, or a marker if
    // nothing was thrown.
    const auto message = [](auto make) {
        try {
            make();
        } catch (const engine::ArgumentNullError& error) {
            return error.ArgumentName();
        }
        // The return type is deduced, so both returns must agree; a bare literal here would not
        // compile next to the argument name.
        return std::string("(no error)");
    };
    EXPECT_EQ(message([] { AppHostAction(nullptr); }), "action");
    EXPECT_EQ(message([] { AppHostActionAsync(nullptr); }), "action");
    EXPECT_EQ(message([] { AppHostActionAsyncOf<int>(nullptr, 1); }), "action");
}

TEST_F(CommonAppHostTest, ValueActionsPassTheirValue) {
    auto builder = AppHost::CreateDefault();
    // The explicit template argument makes the literal arrive as a std::string. The action returns
    // a completed task, so the journal can be read without running a frame.
    AddAppInitializeAction<std::string>(
        *builder,
        [](std::shared_ptr<IAppHost>, std::string value, engine::CancellationToken) {
            Journal().push_back(value);
            return engine::Task<void>::Completed();
        },
        "carried");
    builder->Build()->RunAsync({});
    EXPECT_EQ(Journal(), Strings{"carried"});
}

// Each case runs in a process of its own, since a process attaches one host.
struct SplashCase {
    // How long the initialise action takes, in real seconds.
    double initialiseSeconds;
    // Seconds from the moment the splash shows until it hides.
    double expectedHide;
    friend void PrintTo(const SplashCase& test, std::ostream* out) { *out << test.initialiseSeconds << " s"; }
};

class SplashTimingTest : public CommonAppHostTest, public ::testing::WithParamInterface<SplashCase> {};

// The parameters are taken by value because the coroutine goes on after its caller has returned.
engine::Task<void> Wait(std::shared_ptr<IAppHost>, double seconds, engine::CancellationToken token) {
    co_await engine::Tasks::DelayRealtime(static_cast<float>(seconds), token);
    Journal().push_back("initialised");
}

TEST_P(SplashTimingTest, SplashStaysItsMinimumThenFadesWhileLaunchRuns) {
    auto builder = AppHost::CreateDefault();
    auto splash = std::make_shared<RecordingSplash>();
    builder->SetApplicationSplash(splash);
    AddAppInitializeAction<double>(*builder, &Wait, GetParam().initialiseSeconds);
    double launchedAt = -1.0;
    AddAppLaunchAction(*builder, [&launchedAt](IAppHost&) {
        launchedAt = engine::Time::RealtimeSinceStartup();
        Journal().push_back("launch");
    });
    builder->Build()->RunAsync({});
    // Five seconds, enough for the longer case: about 3 s of work and 0.6 s of fade.
    RunFrames(300);

    EXPECT_EQ(Journal(), (Strings{"show", "initialised", "hide", "launch", "faded"}));
    const double shown = splash->shownAt;
    EXPECT_NEAR(splash->hiddenAt - shown, GetParam().expectedHide, 2 * Frame);
    // Exactly equal, because the clock moves only between frames: launch follows the hide in the
    // same frame and does not wait for the fade.
    EXPECT_DOUBLE_EQ(launchedAt, splash->hiddenAt);
    EXPECT_NEAR(splash->fadedAt - splash->hiddenAt, RecordingSplash::FadeDuration, 2 * Frame);
}

// 0.3 s of work is shorter than the splash's minimum, so the hide waits for 1.2 s. 3 s is longer,
// so the hide comes right after the work, plus the three frames that showing the splash takes
// before initialising begins.
INSTANTIATE_TEST_SUITE_P(InitialiseDurations, SplashTimingTest,
                         ::testing::Values(SplashCase{0.3, RecordingSplash::MinDuration},
                                           SplashCase{3.0, 3.0 + 3 * Frame}));

// Where the run's token gets cancelled, and what ran before the host noticed.
struct CancelCase {
    const char* name;
    bool cancelOnShow;
    // The step of the first plugin, "configure" or "run", that cancels the token.
    const char* pluginCancelAt;
    Strings expected;
    friend void PrintTo(const CancelCase& test, std::ostream* out) { *out << test.name; }
};

class CancellationTest : public CommonAppHostTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancellationTest, TokenIsCheckedAfterEveryPluginStepAndActionButNotAfterTheSplash) {
    const CancelCase& test = GetParam();
    auto builder = AppHost::CreateDefault();
    builder->SetApplicationSplash(std::make_shared<RecordingSplash>(test.cancelOnShow));
    builder->AddPlugin(
        std::make_shared<RecordingPlugin<1>>(AppHostLayerUtils::ToEnumerable(AppHostLayer::Core), test.pluginCancelAt));
    builder->AddPlugin(std::make_shared<RecordingPlugin<2>>(AppHostLayerUtils::ToEnumerable(AppHostLayer::Core)));
    // Reached only when nothing cancelled earlier; it then cancels the run itself, so "initialise
    // 2" must not appear.
    AddAppInitializeAction(*builder, [](IAppHost&) {
        Journal().push_back("initialise 1");
        RunSource().Cancel();
    });
    AddAppInitializeAction(*builder, Note("initialise 2"));
    // The source is static and stays cancelled once used, so a second case in the same process
    // would start with a cancelled token.
    engine::Task<void> run = builder->Build()->RunAsync(RunSource().Token());
    RunFrames(60);
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(Journal(), test.expected);
}

// "splash" and "configure" expect the same journal: a cancel during the show goes unnoticed until
// the check after P1 has configured. In "run" both plugins have configured, but P2 no longer runs.
// The lambda at the end names the cases, and such names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Steps, CancellationTest,
    ::testing::Values(
        CancelCase{"splash", true, "", {"show", "configure P1 1000"}},
        CancelCase{"configure", false, "configure", {"show", "configure P1 1000"}},
        CancelCase{"run", false, "run", {"show", "configure P1 1000", "configure P2 1000", "run P1 1000"}},
        CancelCase{"action",
                   false,
                   "",
                   {"show", "configure P1 1000", "configure P2 1000", "run P1 1000", "run P2 1000", "initialise 1"}}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantor::application_host
