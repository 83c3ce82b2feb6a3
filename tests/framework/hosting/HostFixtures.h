#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Tasks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "framework/hosting/IAppHost.h"
#include "framework/hosting/IAppHostPlugin.h"
#include "framework/hosting/IAppSplash.h"

// Plugins, actions and a splash that write what the host made them do into one journal.
namespace vantor::fixtures {

constexpr double Frame = 1.0 / 60.0;

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Cancelled by whichever step a test names; the host's run gets its token.
inline engine::CancellationTokenSource& RunSource() {
    static engine::CancellationTokenSource source;
    return source;
}

inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::FrameLoop::RunFrame(Frame, false);
    }
}

/// Real time follows the frames, so that waits on it are as reproducible as the frames themselves.
inline void UseFrameClock() {
    engine::Log::SetMainThread();
    engine::Log::SetEchoToStandardError(false);
    engine::Time::SetRealClock(+[] { return engine::Time::UnscaledTime(); });
}

/// A plugin on the given layers; each step takes a frame. Distinct N give distinct plugin types.
template <int N>
class RecordingPlugin final : public IAppHostPlugin {
public:
    explicit RecordingPlugin(std::vector<AppHostLayer> layers, std::string cancelAt = {}, std::string failAt = {})
        : _layers(std::move(layers)), _cancelAt(std::move(cancelAt)), _failAt(std::move(failAt)) {}

    std::vector<AppHostLayer> Layers() const override { return _layers; }
    engine::Task<void> ConfigureAsync(std::shared_ptr<IAppHost>, AppHostLayer layer,
                                      engine::CancellationToken) override {
        return Step(fmt::format("configure P{} {}", N, static_cast<int>(layer)), _cancelAt == "configure",
                    _failAt == "configure");
    }
    engine::Task<void> RunAsync(std::shared_ptr<IAppHost>, AppHostLayer layer, engine::CancellationToken) override {
        return Step(fmt::format("run P{} {}", N, static_cast<int>(layer)), _cancelAt == "run", _failAt == "run");
    }

private:
    static engine::Task<void> Step(std::string entry, bool cancel, bool fail) {
        co_await engine::Tasks::Yield();
        Journal().push_back(entry);
        if (cancel) {
            RunSource().Cancel();
        }
        if (fail) {
            throw std::runtime_error(entry + " failed");
        }
    }

    std::vector<AppHostLayer> _layers;
    std::string _cancelAt;
    std::string _failAt;
};

/// Keeps its picture up for at least `MinDuration` seconds of real time from the show, then fades for
/// `FadeDuration` while the host goes on.
class RecordingSplash final : public IAppSplash, public std::enable_shared_from_this<RecordingSplash> {
public:
    static constexpr double MinDuration = 1.2;
    static constexpr double FadeDuration = 0.6;

    explicit RecordingSplash(bool cancelOnShow = false) : _cancelOnShow(cancelOnShow) {}

    engine::Task<void> ShowAsync(engine::CancellationToken token) override { return Show(shared_from_this(), token); }
    engine::Task<void> HideAsync(engine::CancellationToken token) override { return Hide(shared_from_this(), token); }

    double shownAt = -1.0;
    double hiddenAt = -1.0;
    double fadedAt = -1.0;

private:
    static engine::Task<void> Show(std::shared_ptr<RecordingSplash> self, engine::CancellationToken token) {
        self->shownAt = engine::Time::RealtimeSinceStartup();
        Journal().push_back("show");
        if (self->_cancelOnShow) {
            RunSource().Cancel();
        }
        for (int frame = 0; frame < 3; ++frame) {
            co_await engine::Tasks::Yield();
        }
    }
    static engine::Task<void> Hide(std::shared_ptr<RecordingSplash> self, engine::CancellationToken token) {
        const double elapsed = engine::Time::RealtimeSinceStartup() - self->shownAt;
        if (elapsed < MinDuration) {
            co_await engine::Tasks::DelayRealtime(static_cast<float>(MinDuration - elapsed), token);
        }
        self->hiddenAt = engine::Time::RealtimeSinceStartup();
        Journal().push_back("hide");
        Fade(self);
    }
    static engine::Task<void> Fade(std::shared_ptr<RecordingSplash> self) {
        co_await engine::Tasks::DelayRealtime(static_cast<float>(FadeDuration));
        self->fadedAt = engine::Time::RealtimeSinceStartup();
        Journal().push_back("faded");
    }

    bool _cancelOnShow;
};

} // namespace vantor::fixtures
