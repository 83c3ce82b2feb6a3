#include "engine/tween/TweenPool.h"

#include <cmath>
#include <deque>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

struct PoolState {
    std::deque<TweenRecord> records; // a deque, so that records stay in place while callbacks create more
    std::vector<std::uint32_t> freeList;
    std::vector<std::uint32_t> active; // top-level records in creation order
    std::size_t live = 0;
};

PoolState& State() {
    static PoolState state;
    return state;
}

bool Alive(const TweenRecord& record) {
    return record.inUse && !record.killed;
}

// Runs a stored callback; an exception is logged so that the frame goes on. Answers whether the record still runs.
bool Invoke(TweenRecord& record, const std::function<void()>& callback) {
    if (callback) {
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    return Alive(record);
}

void MarkChildrenKilled(TweenRecord& sequence) {
    for (const SequenceChild& child : sequence.children) {
        TweenRecord& record = TweenPool::At(child.record);
        record.killed = true;
        MarkChildrenKilled(record);
    }
}

void MarkKilled(TweenRecord& record, bool runOnKill) {
    if (!Alive(record)) {
        return;
    }
    record.killed = true;
    if (record.parent == TweenRecord::NoParent) {
        --State().live;
    }
    MarkChildrenKilled(record);
    if (runOnKill && record.owner.IsAlive()) {
        Invoke(record, record.onKill);
    }
}

// The owner died: nothing of the tween may touch it, not even its OnKill.
void KillSilently(TweenRecord& record) {
    MarkKilled(record, false);
}

void Release(std::uint32_t index) {
    TweenRecord& record = TweenPool::At(index);
    for (const SequenceChild& child : record.children) {
        Release(child.record);
    }
    const std::uint32_t generation = record.generation + 1;
    // Reassigning member by member keeps the vectors' capacity for the next tween.
    record.children.clear();
    record.waypoints.clear();
    record.path.Clear();
    record.get = nullptr;
    record.set = nullptr;
    record.onStart = nullptr;
    record.onUpdate = nullptr;
    record.onComplete = nullptr;
    record.onKill = nullptr;
    record.id = TweenId();
    record.owner = LifetimeId();
    record.generation = generation == 0 ? 1 : generation;
    record.inUse = false;
    record.killed = false;
    State().freeList.push_back(index);
}

double PassSpan(const TweenRecord& record) {
    return record.duration;
}

double FullDuration(const TweenRecord& record) {
    return record.loops < 0 ? INFINITY : PassSpan(record) * record.loops;
}

struct LoopPoint {
    int loop = 0;
    float fraction = 0.0f;
    bool atEnd = false;
};

LoopPoint Locate(const TweenRecord& record, double time) {
    const double pass = PassSpan(record);
    if (record.loops >= 0 && time >= FullDuration(record)) {
        return {std::max(record.loops - 1, 0), 1.0f, true};
    }
    if (pass <= 0.0) {
        return {0, 1.0f, false};
    }
    const int loop = static_cast<int>(std::floor(time / pass));
    return {loop, static_cast<float>((time - loop * pass) / pass), false};
}

bool IsBackward(const TweenRecord& record, int loop) {
    return record.loopType == LoopType::Yoyo && loop % 2 == 1;
}

float Directed(const TweenRecord& record, const LoopPoint& point) {
    return IsBackward(record, point.loop) ? 1.0f - point.fraction : point.fraction;
}

void ReadStart(TweenRecord& record) {
    if (!record.get) {
        return;
    }
    record.get(record.start);
    if (record.kind == TweenKind::Path) {
        record.path.Build({record.start[0], record.start[1], record.start[2]}, record.waypoints, record.closedPath);
    }
}

bool StartIfNeeded(TweenRecord& record) {
    if (record.started) {
        return true;
    }
    record.started = true;
    ReadStart(record);
    return Invoke(record, record.onStart);
}

void Slerp(const float* from, const float* to, float k, float* out) {
    float dot = from[0] * to[0] + from[1] * to[1] + from[2] * to[2] + from[3] * to[3];
    // q and -q are one rotation: flipping the end takes the shorter arc.
    const float sign = dot < 0.0f ? -1.0f : 1.0f;
    dot *= sign;
    constexpr float NearlyParallel = 0.9995f;
    float a = 1.0f - k;
    float b = k * sign;
    if (dot < NearlyParallel) {
        const float angle = std::acos(std::min(dot, 1.0f));
        const float sine = std::sin(angle);
        a = std::sin((1.0f - k) * angle) / sine;
        b = std::sin(k * angle) / sine * sign;
    }
    float length = 0.0f;
    for (int i = 0; i < 4; ++i) {
        out[i] = from[i] * a + to[i] * b;
        length += out[i] * out[i];
    }
    length = std::sqrt(length);
    for (int i = 0; i < 4 && length > 0.0f; ++i) {
        out[i] /= length;
    }
}

void Render(TweenRecord& record, float fraction) {
    const float k = Easing::Evaluate(record.ease, fraction);
    float value[4] = {};
    switch (record.kind) {
    case TweenKind::Rotation:
        Slerp(record.start, record.end, k, value);
        break;
    case TweenKind::Path: {
        const Vector3 point = record.path.Evaluate(k);
        value[0] = point.x;
        value[1] = point.y;
        value[2] = point.z;
        break;
    }
    default:
        for (int i = 0; i < record.components; ++i) {
            value[i] = record.start[i] + (record.end[i] - record.start[i]) * k;
        }
        break;
    }
    if (record.set) {
        record.set(value);
    }
}

bool Finish(TweenRecord& record, const LoopPoint& point) {
    if (!Invoke(record, record.onUpdate)) {
        return false;
    }
    if (!point.atEnd) {
        record.reachedEnd = false;
        return true;
    }
    if (record.reachedEnd) {
        return true;
    }
    record.reachedEnd = true;
    return Invoke(record, record.onComplete);
}

bool Goto(TweenRecord& record, double time);

bool LeafGoto(TweenRecord& record, double time) {
    const LoopPoint point = Locate(record, time);
    if (record.kind != TweenKind::Callback) {
        try {
            Render(record, Directed(record, point));
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        if (!Alive(record)) {
            return false;
        }
    }
    return Finish(record, point);
}

double ChildSpan(const TweenRecord& child) {
    return PassSpan(child) * std::max(child.loops, 1);
}

// A nested callback fires when the sequence's time passes its place going forward.
void RenderCallbackChild(TweenRecord& child, const SequenceChild& place, double previous, double time) {
    if (time >= previous && previous < place.at && time >= place.at && child.owner.IsAlive()) {
        Invoke(child, child.onComplete);
    }
}

void RenderTweenChild(TweenRecord& child, const SequenceChild& place, double time) {
    const double local = time - place.at - child.delay;
    if (local < 0.0 && !child.started) {
        return;
    }
    const double clamped = std::clamp(local, 0.0, ChildSpan(child));
    if (child.started && clamped == child.position) {
        return;
    }
    child.position = clamped;
    Goto(child, clamped);
}

bool RenderChildren(TweenRecord& sequence, double time) {
    const double previous = sequence.rendered;
    for (std::size_t i = 0; i < sequence.children.size(); ++i) {
        const SequenceChild place = sequence.children[i];
        TweenRecord& child = TweenPool::At(place.record);
        if (!child.killed) {
            if (child.kind == TweenKind::Callback) {
                RenderCallbackChild(child, place, previous, time);
            } else {
                RenderTweenChild(child, place, time);
            }
        }
        if (!Alive(sequence)) {
            return false;
        }
    }
    sequence.rendered = time;
    return true;
}

bool SequenceGoto(TweenRecord& sequence, double time) {
    const LoopPoint point = Locate(sequence, time);
    // Passes that this step leaves behind end in place first, so that their callbacks fire.
    while (sequence.renderedLoop < point.loop) {
        if (!RenderChildren(sequence, IsBackward(sequence, sequence.renderedLoop) ? 0.0 : sequence.duration)) {
            return false;
        }
        ++sequence.renderedLoop;
        if (sequence.loopType == LoopType::Restart) {
            sequence.rendered = -1.0;
        }
    }
    const Ease ease = sequence.ease == Ease::Unset ? Ease::Linear : sequence.ease;
    const double local = Easing::Evaluate(ease, Directed(sequence, point)) * sequence.duration;
    return RenderChildren(sequence, local) && Finish(sequence, point);
}

bool Goto(TweenRecord& record, double time) {
    if (!record.owner.IsAlive()) {
        KillSilently(record);
        return false;
    }
    if (!StartIfNeeded(record)) {
        return false;
    }
    return record.kind == TweenKind::Sequence ? SequenceGoto(record, time) : LeafGoto(record, time);
}

void StepRecord(std::uint32_t index, double scaled, double unscaled, std::int64_t frame) {
    TweenRecord& record = TweenPool::At(index);
    if (!Alive(record) || record.parent != TweenRecord::NoParent || record.paused) {
        return;
    }
    if (!record.owner.IsAlive()) {
        KillSilently(record);
        return;
    }
    // A tween begins where it was created: the frame of its creation only starts it.
    double delta = record.createdFrame == frame ? 0.0 : (record.unscaled ? unscaled : scaled);
    if (!record.delayDone) {
        record.delayElapsed += delta;
        if (record.delayElapsed < record.delay) {
            return;
        }
        record.delayDone = true;
        delta = record.delayElapsed - record.delay;
    }
    const double full = FullDuration(record);
    record.position = std::min(record.position + delta, full);
    if (Goto(record, record.position) && record.position >= full) {
        MarkKilled(record, true);
    }
}

void Compact() {
    PoolState& state = State();
    std::size_t kept = 0;
    for (const std::uint32_t index : state.active) {
        TweenRecord& record = TweenPool::At(index);
        if (record.parent != TweenRecord::NoParent) {
            continue; // its sequence owns it now
        }
        if (record.killed) {
            Release(index);
            continue;
        }
        state.active[kept++] = index;
    }
    state.active.resize(kept);
}

class TweenSystem final : public FrameSystem {
public:
    TweenSystem() { FrameLoop::Add(FrameStep::Update, UpdateOrder, *this); }
    void Run(FrameStep) override { TweenPool::Step(); }

private:
    static constexpr int UpdateOrder = 200;
};

TweenSystem tweenSystem;

} // namespace

std::uint32_t TweenPool::Allocate(TweenKind kind, LifetimeId owner, float duration) {
    PoolState& state = State();
    std::uint32_t index = 0;
    if (state.freeList.empty()) {
        index = static_cast<std::uint32_t>(state.records.size());
        state.records.emplace_back();
    } else {
        index = state.freeList.back();
        state.freeList.pop_back();
    }
    TweenRecord& record = state.records[index];
    record.inUse = true;
    record.killed = false;
    record.kind = kind;
    record.owner = owner;
    record.parent = TweenRecord::NoParent;
    record.createdFrame = Time::FrameCount();
    record.delay = 0.0f;
    record.duration = std::max(duration, 0.0f);
    record.loops = 1;
    record.loopType = LoopType::Restart;
    record.ease = Ease::Unset;
    record.unscaled = false;
    record.paused = false;
    record.started = false;
    record.delayDone = false;
    record.reachedEnd = false;
    record.completing = false;
    record.delayElapsed = 0.0;
    record.position = 0.0;
    record.rendered = -1.0;
    record.renderedLoop = 0;
    record.components = 0;
    record.closedPath = false;
    record.lastAppendAt = 0.0;
    state.active.push_back(index);
    ++state.live;
    return index;
}

TweenRecord& TweenPool::At(std::uint32_t index) {
    return State().records[index];
}

TweenRecord* TweenPool::Find(std::uint32_t index, std::uint32_t generation) {
    PoolState& state = State();
    if (index >= state.records.size()) {
        return nullptr;
    }
    TweenRecord& record = state.records[index];
    return Alive(record) && record.generation == generation ? &record : nullptr;
}

void TweenPool::Kill(std::uint32_t index, bool complete) {
    TweenRecord& record = At(index);
    if (!Alive(record)) {
        return;
    }
    if (!record.owner.IsAlive()) {
        KillSilently(record);
        return;
    }
    if (complete && !record.completing && record.parent == TweenRecord::NoParent) {
        record.completing = true;
        record.delayDone = true;
        const double pass = PassSpan(record);
        const double end = record.loops >= 0 ? FullDuration(record)
                                             : (std::floor(record.position / std::max(pass, 1e-9)) + 1.0) * pass;
        record.position = end;
        if (!Goto(record, end)) {
            return;
        }
        if (record.loops < 0) {
            // An endless tween has no end of its own: the end of this pass stands in for it.
            record.reachedEnd = true;
            Invoke(record, record.onComplete);
        }
    }
    MarkKilled(record, true);
}

void TweenPool::Restart(std::uint32_t index, bool includeDelay) {
    TweenRecord& record = At(index);
    if (!Alive(record) || record.parent != TweenRecord::NoParent) {
        return;
    }
    record.paused = false;
    record.position = 0.0;
    record.reachedEnd = false;
    record.renderedLoop = 0;
    record.rendered = -1.0;
    if (includeDelay && record.delay > 0.0f) {
        record.delayDone = false;
        record.delayElapsed = 0.0;
        return;
    }
    record.delayDone = true;
    Goto(record, 0.0);
}

void TweenPool::Nest(std::uint32_t sequence, std::uint32_t child, double at) {
    TweenRecord& parent = At(sequence);
    TweenRecord& record = At(child);
    if (parent.started) {
        throw InvalidOperationError("A sequence can't be changed once it has started.");
    }
    if (sequence == child || record.started || record.parent != TweenRecord::NoParent) {
        throw InvalidOperationError("Only a tween that hasn't started and isn't nested can join a sequence.");
    }
    record.parent = sequence;
    record.loops = std::max(record.loops, 1);
    --State().live;
    parent.children.push_back({child, at});
    parent.duration = std::max(parent.duration, static_cast<float>(at + record.delay + ChildSpan(record)));
}

std::size_t TweenPool::TopLevelCount() {
    return State().active.size();
}

std::uint32_t TweenPool::TopLevelAt(std::size_t position) {
    return State().active[position];
}

std::size_t TweenPool::LiveCount() {
    return State().live;
}

void TweenPool::Step() {
    PoolState& state = State();
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    const std::int64_t frame = Time::FrameCount();
    // Tweens created by callbacks during this step wait for the next frame.
    const std::size_t count = state.active.size();
    for (std::size_t i = 0; i < count; ++i) {
        StepRecord(state.active[i], scaled, unscaled, frame);
    }
    Compact();
}

} // namespace engine
