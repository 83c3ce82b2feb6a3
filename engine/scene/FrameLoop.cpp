/*
 * Drives a frame through its sequence of steps. `Add` files each system in its step's sorted list;
 * `RunFrame` advances the clocks and then walks the lists, repeating the fixed step as often as
 * the accumulated time asks. One shared `LoopState` holds the lists, the running step and the
 * timings.
 */
#include "engine/scene/FrameLoop.h"

#include <array>
#include <chrono>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Entry {
    int order;
    std::size_t sequence;
    FrameSystem* system;
};

// `EndOfFrame` must stay the last step, or a later one would index past the array.
constexpr std::size_t StepCount = static_cast<std::size_t>(FrameStep::EndOfFrame) + 1;

struct LoopState {
    std::array<std::vector<Entry>, StepCount> systems;
    std::size_t sequence = 0;
    bool drawing = false;
    FrameStep current = FrameStep::Input;
    double fixedAccumulator = 0.0;
    FrameLoop::Timings timings;
};

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Made at first use, so that statics of other modules can call `Add` before `main` begins.
LoopState& State() {
    static LoopState state;
    return state;
}

void RunStep(LoopState& state, FrameStep step) {
    state.current = step;
    // By index: a system may plug another one in while its step runs.
    const auto& systems = state.systems[static_cast<std::size_t>(step)];
    for (std::size_t i = 0; i < systems.size(); ++i) {
        // Caught per system, so that one failure doesn't keep the rest of the step from running.
        try {
            systems[i].system->Run(step);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

// Fixed steps follow scaled time; at most a few per frame, so that a slow frame can't spiral.
constexpr int MaximumFixedStepsPerFrame = 5;

void RunFixedSteps(LoopState& state) {
    state.fixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    int steps = 0;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries about 0.01 over to the next
    // frame.
    while (state.fixedAccumulator >= step && steps < MaximumFixedStepsPerFrame) {
        state.fixedAccumulator -= step;
        RunStep(state, FrameStep::FixedUpdate);
        ++steps;
    }
    // Time left after five steps is dropped, not caught up: 0.5 seconds at a step of 0.02
    // simulates 0.1 and forgets 0.4.
    if (steps == MaximumFixedStepsPerFrame) {
        state.fixedAccumulator = 0.0;
    }
}

} // namespace

void FrameLoop::Add(FrameStep step, int order, FrameSystem& system) {
    LoopState& state = State();
    auto& list = state.systems[static_cast<std::size_t>(step)];
    const Entry entry{order, state.sequence++, &system};
    auto at = list.begin();
    // Passing equal orders too keeps registration order: adding a second 0 to (0, 100) puts it
    // between them.
    while (at != list.end() && at->order <= order) {
        ++at;
    }
    list.insert(at, entry);
}

void FrameLoop::RunFrame(double unscaledSeconds, bool draw) {
    LoopState& state = State();
    // The clocks move first, because `RunFixedSteps` reads `DeltaTime`.
    Time::BeginFrame(unscaledSeconds);
    state.drawing = draw;
    const double start = Now();
    Log::DispatchPending();
    RunStep(state, FrameStep::Input);
    RunStep(state, FrameStep::SceneLoads);
    RunStep(state, FrameStep::Start);
    RunFixedSteps(state);
    RunStep(state, FrameStep::Update);
    RunStep(state, FrameStep::LateUpdate);
    const double drawStart = Now();
    // This step runs whatever `draw` says; its systems can ask `IsDrawing`.
    RunStep(state, FrameStep::Draw);
    const double drawEnd = Now();
    RunStep(state, FrameStep::EndOfFrame);
    state.drawing = false;
    state.timings.drawSeconds = drawEnd - drawStart;
    // Everything outside the draw step counts as logic, including log dispatch and the end of the
    // frame.
    state.timings.logicSeconds = (Now() - start) - state.timings.drawSeconds;
}

FrameLoop::Timings FrameLoop::LastFrameTimings() {
    return State().timings;
}
bool FrameLoop::IsDrawing() {
    return State().drawing;
}
FrameStep FrameLoop::CurrentStep() {
    return State().current;
}

} // namespace engine
