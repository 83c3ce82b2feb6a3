/*
 * Covers the application's process-wide pause and quit state, its events, its signal handling and
 * its build facts. Each event test subscribes a local listener, changes the state through static
 * calls and counts what was raised. Signals take a longer way: the handler only records them, and
 * the next frame raises the quit.
 */
#include <csignal>

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

// Gathers what the callbacks record. They capture it by reference, so it has to outlive any event
// raised to them.
struct Listener {
    Lifetime lifetime;
    std::vector<bool> pauses;
    int quits = 0;
    const Lifetime& GetLifetime() const { return lifetime; }
};

TEST(Application, PauseIsRaisedOnlyOnAChange) {
    Listener listener;
    Application::PauseChanged().Subscribe(listener, [&](bool paused) { listener.pauses.push_back(paused); });
    Application::SetPaused(false);
    Application::SetPaused(true);
    Application::SetPaused(true);
    EXPECT_TRUE(Application::IsPaused());
    Application::SetPaused(false);
    // Four calls give two entries, because setting the value already held raises nothing.
    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));
}

TEST(Application, QuitIsRaisedOnce) {
    Listener listener;
    Application::QuitRequested().Subscribe(listener, [&] { ++listener.quits; });
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(listener.quits, 1);
}

TEST(Application, TerminationSignalIsAQuitAtTheNextFrame) {
    Application::Install();
    Listener listener;
    Application::QuitRequested().Subscribe(listener, [&] { ++listener.quits; });
    std::raise(SIGTERM);
    EXPECT_EQ(listener.quits, 0) << "a signal handler only leaves a flag";
    FrameLoop::RunFrame(1.0 / 60.0, false);
    EXPECT_EQ(listener.quits, 1);
    // A second signal of another kind adds nothing once a quit has been requested.
    std::raise(SIGINT);
    FrameLoop::RunFrame(1.0 / 60.0, false);
    EXPECT_EQ(listener.quits, 1);
}

TEST(Application, BuildFactsAreKnown) {
    EXPECT_FALSE(Application::IsDevelopmentBuild());
    Application::SetDevelopmentBuild(true);
    EXPECT_TRUE(Application::IsDevelopmentBuild());
    EXPECT_EQ(Application::PlatformName(), "Linux");
    // The first dot at index 1 means a major version of one character, as in "1.2".
    EXPECT_EQ(Application::Version().find('.'), 1u);
}

} // namespace
} // namespace engine
