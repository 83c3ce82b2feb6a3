/*
 * Stores the tweens and advances them once per frame. Allocate takes a slot, handles reach it by
 * index and generation, and Step walks the top-level list: StepRecord spends the delay and moves
 * the position, then the record starts if needed, and a leaf renders a value while a sequence
 * renders its children, which recurse through Goto. User callbacks run in the middle of this and
 * may kill, create or restart tweens, so these functions answer whether the record still runs and
 * callers stop at false. A kill only marks; slots are recycled in Compact, after the walk.
 */
#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/tween/StableArray.h"

namespace engine {
namespace {

struct PoolState {
    // Records and their details share an index; neither moves while callbacks create more.
    StableArray<TweenRecord> records;
    StableArray<TweenDetails> details;
    std::vector<std::uint32_t> freeList;
    std::vector<std::uint32_t> active; // top-level records in creation order
    std::size_t live = 0;
    bool compactionDue = false; // a record was killed or nested since the last compaction
};

// Built on first use, so code that runs during another file's static initialisation still meets a
// constructed pool.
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

// Children are marked without running their OnKill; the whole subtree stops with the sequence.
void MarkChildrenKilled(TweenRecord& sequence) {
    for (const SequenceChild& child : sequence.details->children) {
        TweenRecord& record = TweenPool::At(child.record);
        record.killed = true;
        MarkChildrenKilled(record);
    }
}

void MarkKilled(TweenRecord& record, bool runOnKill) {
    if (!Alive(record)) {
        return;
    }
    // Set before OnKill runs, so a Kill from inside that callback finds the record dead and
    // returns instead of recursing. The closures stay stored until Compact, which lets a callback
    // end its own tween while it is still executing.
    record.killed = true;
    if (!record.nested) {
        --State().live;
    }
    State().compactionDue = true;
    MarkChildrenKilled(record);
    if (runOnKill && record.owner.IsAlive()) {
        Invoke(record, record.details->onKill);
    }
}

// The owner died: nothing of the tween may touch it, not even its OnKill.
void KillSilently(TweenRecord& record) {
    MarkKilled(record, false);
}

// Empties the details member by member, which keeps the vectors' capacity for the next tween.
void ClearDetails(TweenDetails& details) {
    details.id = TweenId();
    details.children.clear();
    details.waypoints.clear();
    details.path.Clear();
    details.get = nullptr;
    details.set = nullptr;
    details.onStart = nullptr;
    details.onUpdate = nullptr;
    details.onComplete = nullptr;
    details.onKill = nullptr;
}

void Release(std::uint32_t index) {
    TweenRecord& record = TweenPool::At(index);
    // Children go first, while the list is there: ClearDetails empties it.
    for (const SequenceChild& child : record.details->children) {
        Release(child.record);
    }
    ClearDetails(*record.details);
    // The new generation makes old handles fail in Find. On wrap-around 0 is skipped, because a
    // handle with generation 0 names no tween.
    const std::uint32_t generation = record.generation + 1;
    // Resetting the record would also wipe its link to the details at the same index, so the
    // pointer is carried over.
    TweenDetails* details = record.details;
    record = TweenRecord();
    record.details = details;
    record.generation = generation == 0 ? 1 : generation;
    State().freeList.push_back(index);
}

double FullDuration(const TweenRecord& record) {
    return record.loops < 0 ? INFINITY : static_cast<double>(record.duration) * record.loops;
}

struct LoopPoint {
    int loop = 0;
    float fraction = 0.0f;
    bool atEnd = false;
};

// Splits a time into pass and fraction. For 2 s and 3 loops, 5 gives loop 2 and fraction 0.5, and
// 6 gives loop 2, fraction 1 and atEnd; plain division would make 6 the start of a fourth pass.
LoopPoint Locate(const TweenRecord& record, double time) {
    const double pass = record.duration;
    if (record.loops >= 0 && time >= FullDuration(record)) {
        return {std::max(record.loops - 1, 0), 1.0f, true};
    }
    // A finite tween of zero length has returned above, so this one is endless: it holds its end
    // value and never reports atEnd.
    if (pass <= 0.0) {
        return {0, 1.0f, false};
    }
    const int loop = static_cast<int>(std::floor(time / pass));
    return {loop, static_cast<float>((time - loop * pass) / pass), false};
}

bool IsBackward(const TweenRecord& record, int loop) {
    return record.loopType == LoopType::Yoyo && loop % 2 == 1;
}

// The direction is applied before the ease, so a backward Yoyo pass retraces the same curve. A
// Yoyo with 2 loops ends on 1 - 1 = 0, its start value.
float Directed(const TweenRecord& record, const LoopPoint& point) {
    return IsBackward(record, point.loop) ? 1.0f - point.fraction : point.fraction;
}

void ReadStart(TweenRecord& record) {
    if (record.accessor == nullptr) {
        return;
    }
    record.accessor->read(record.target, record.start);
    if (record.kind == TweenKind::Path) {
        TweenDetails& details = *record.details;
        details.path.Build({record.start[0], record.start[1], record.start[2]}, details.waypoints, details.closedPath);
    }
}

bool StartIfNeeded(TweenRecord& record) {
    if (record.started) {
        return true;
    }
    // Set before the callback, so that a Complete or Restart called from OnStart doesn't start the
    // record a second time.
    record.started = true;
    ReadStart(record);
    return Invoke(record, record.details->onStart);
}

void Slerp(const float* from, const float* to, float k, float* out) {
    float dot = from[0] * to[0] + from[1] * to[1] + from[2] * to[2] + from[3] * to[3];
    // q and -q are one rotation: flipping the end takes the shorter arc.
    const float sign = dot < 0.0f ? -1.0f : 1.0f;
    dot *= sign;
    // Nearly parallel rotations have a sine close to 0, and dividing by it would lose precision.
    // The plain weights 1 - k and k are close enough there, and the normalisation below restores
    // unit length.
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
        const Vector3 point = record.details->path.Evaluate(k);
        value[0] = point.x;
        value[1] = point.y;
        value[2] = point.z;
        break;
    }
    default:
        // k leaves 0 to 1 with back and elastic curves: from 0 to 10, k = 1.1 writes 11.
        for (int i = 0; i < record.components; ++i) {
            value[i] = record.start[i] + (record.end[i] - record.start[i]) * k;
        }
        break;
    }
    if (record.accessor != nullptr) {
        record.accessor->write(record.target, value);
    }
}

// OnUpdate runs before OnComplete, and a kill inside it suppresses OnComplete. reachedEnd makes
// OnComplete fire once per arrival: rendering the end again doesn't repeat it, while a point short
// of the end re-arms it, as when a sequence plays its child again.
bool Finish(TweenRecord& record, const LoopPoint& point) {
    if (record.hasOnUpdate && !Invoke(record, record.details->onUpdate)) {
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
    return Invoke(record, record.details->onComplete);
}

bool Goto(TweenRecord& record, double time);

bool LeafGoto(TweenRecord& record, double time) {
    const LoopPoint point = Locate(record, time);
    // A callback record has no value to write. An exception from a write is logged and the step
    // goes on to Finish, so the tween can still complete.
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

// Endless or zero loops count as one pass, so the span stays finite.
double ChildSpan(const TweenRecord& child) {
    return static_cast<double>(child.duration) * std::max(child.loops, 1);
}

// A nested callback fires when the sequence's time passes its place going forward.
void RenderCallbackChild(TweenRecord& child, const SequenceChild& place, double previous, double time) {
    // previous starts at -1, so a callback at 0 fires on the first render. Moving from 0.9 to 1.2
    // fires one placed at 1; the next step starts from 1.2 and doesn't.
    if (time >= previous && previous < place.at && time >= place.at && child.owner.IsAlive()) {
        Invoke(child, child.details->onComplete);
    }
}

void RenderTweenChild(TweenRecord& child, const SequenceChild& place, double time) {
    const double local = time - place.at - child.details->delay;
    // Before its place an unstarted child is left alone, so it reads its start value only when its
    // turn comes, after earlier children have moved the target. A started one is clamped to 0
    // instead, which takes it back to its start when the line plays backward or again.
    if (local < 0.0 && !child.started) {
        return;
    }
    const double clamped = std::clamp(local, 0.0, ChildSpan(child));
    // Nothing changed since the last render, as for a child that is over. An unstarted child must
    // go on even at position 0, because Goto is what starts it.
    if (child.started && clamped == child.position) {
        return;
    }
    child.position = clamped;
    Goto(child, clamped);
}

bool RenderChildren(TweenRecord& sequence, double time) {
    TweenDetails& details = *sequence.details;
    const double previous = details.rendered;
    for (std::size_t i = 0; i < details.children.size(); ++i) {
        const SequenceChild place = details.children[i];
        TweenRecord& child = TweenPool::At(place.record);
        if (!child.killed) {
            if (child.kind == TweenKind::Callback) {
                RenderCallbackChild(child, place, previous, time);
            } else {
                RenderTweenChild(child, place, time);
            }
        }
        // A child's callback may have killed the whole sequence; the remaining children are then
        // left untouched.
        if (!Alive(sequence)) {
            return false;
        }
    }
    details.rendered = time;
    return true;
}

bool SequenceGoto(TweenRecord& sequence, double time) {
    const LoopPoint point = Locate(sequence, time);
    TweenDetails& details = *sequence.details;
    // Passes that this step leaves behind end in place first, so that their callbacks fire.
    while (details.renderedLoop < point.loop) {
        // With Restart loops on a 2 s line, a step from 1.5 to 4.5 renders pass 0 and then pass 1
        // at 2 before pass 2 lands at 0.5.
        if (!RenderChildren(sequence, IsBackward(sequence, details.renderedLoop) ? 0.0 : sequence.duration)) {
            return false;
        }
        ++details.renderedLoop;
        // Restart jumps back to the beginning, and -1 lets the next pass fire its callbacks again,
        // even one at 0. Yoyo keeps the mark because it turns round where it stands.
        if (sequence.loopType == LoopType::Restart) {
            details.rendered = -1.0;
        }
    }
    // Evaluate would turn Unset into OutQuad, the default for tweens, so the sequence's own
    // default is filled in here.
    const Ease ease = sequence.ease == Ease::Unset ? Ease::Linear : sequence.ease;
    const double local = Easing::Evaluate(ease, Directed(sequence, point)) * sequence.duration;
    return RenderChildren(sequence, local) && Finish(sequence, point);
}

// Goto for a record whose owner is known to be alive.
bool GotoLiving(TweenRecord& record, double time) {
    if (!StartIfNeeded(record)) {
        return false;
    }
    return record.kind == TweenKind::Sequence ? SequenceGoto(record, time) : LeafGoto(record, time);
}

// Children come this way because a child's owner may differ from the sequence's and die on its
// own: the child is killed and the sequence plays on.
bool Goto(TweenRecord& record, double time) {
    if (!record.owner.IsAlive()) {
        KillSilently(record);
        return false;
    }
    return GotoLiving(record, time);
}

struct StepClock {
    double scaled = 0.0;   // seconds
    double unscaled = 0.0; // seconds
    std::int64_t frame = 0;
};

// The time that this step adds to the record, its delay taken off; nothing while the delay still runs.
std::optional<double> StepDelta(TweenRecord& record, const StepClock& clock) {
    double delta = record.unscaled ? clock.unscaled : clock.scaled;
    if (!record.aged) {
        // A tween begins where it was created: the frame of its creation only starts it.
        if (record.details->createdFrame == clock.frame) {
            delta = 0.0;
        } else {
            record.aged = true;
        }
    }
    if (record.delayDone) {
        return delta;
    }
    TweenDetails& details = *record.details;
    details.delayElapsed += delta;
    if (details.delayElapsed < details.delay) {
        return std::nullopt;
    }
    record.delayDone = true;
    // The part of the step beyond the delay counts: a delay of 0.5 with 0.48 waited and a step of
    // 0.05 leaves 0.03 to play.
    return details.delayElapsed - details.delay;
}

void StepRecord(TweenRecord& record, const StepClock& clock) {
    // Nested records are moved by their sequence, though they may still be in the list until it is
    // compacted. A paused tween doesn't spend its delay either.
    if (!Alive(record) || record.nested || record.paused) {
        return;
    }
    if (!record.owner.IsAlive()) {
        KillSilently(record);
        return;
    }
    const std::optional<double> delta = StepDelta(record, clock);
    if (!delta) {
        return;
    }
    const double full = FullDuration(record);
    record.position = std::min(record.position + *delta, full);
    // The position is read again after the callbacks: a Restart from OnComplete sets it to 0, so a
    // tween with a length is kept. One of zero length has full = 0 and ends on the step that
    // starts it.
    if (GotoLiving(record, record.position) && record.position >= full) {
        MarkKilled(record, true);
    }
}

// Drops what ended or joined a sequence from the step list; a steady frame has nothing to drop and skips the walk.
void Compact() {
    PoolState& state = State();
    if (!state.compactionDue) {
        return;
    }
    state.compactionDue = false;
    std::size_t kept = 0;
    for (const std::uint32_t index : state.active) {
        TweenRecord& record = TweenPool::At(index);
        if (record.nested) {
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

// With many tweens, records and targets live outside the caches, and the step list's indirection hides their order
// from the processor: records are fetched well ahead, then the targets that those name.
constexpr std::size_t RecordPrefetchDistance = 16;
// Half the record distance, so that a record is likely cached by the time its target pointer is
// read from it.
constexpr std::size_t TargetPrefetchDistance = 8;
constexpr std::size_t CacheLine = 64;

void Prefetch(const void* start, std::size_t bytes) {
    const char* first = static_cast<const char*>(start);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        // The 1 asks for write access. A prefetch is a hint that doesn't fault on an invalid
        // address, which matters because the target's owner hasn't been checked at this point.
        __builtin_prefetch(first + offset, 1);
    }
}

void PrefetchTarget(const TweenRecord& record) {
    if (record.accessor != nullptr && record.target != nullptr) {
        Prefetch(record.target, record.accessor->targetSpan);
    }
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

std::size_t TweenPool::RecordCount() {
    return State().records.Size();
}

void TweenPool::Reserve(std::size_t count) {
    PoolState& state = State();
    const std::size_t first = state.records.Size();
    if (count <= first) {
        return;
    }
    for (std::size_t i = first; i < count; ++i) {
        // Both arrays grow together so that one index names a record and its details; the stored
        // pointer holds because StableArray never moves elements.
        state.records.Grow().details = &state.details.Grow();
    }
    // Handed out lowest first, as records made on demand would be.
    state.freeList.reserve(state.freeList.size() + (count - first));
    // With 256 records and a count of 258 this pushes 257, then 256, and Allocate pops 256 first.
    for (std::size_t i = count; i > first; --i) {
        state.freeList.push_back(static_cast<std::uint32_t>(i - 1));
    }
    state.active.reserve(count);
}

std::uint32_t TweenPool::Allocate(TweenKind kind, LifetimeId owner, float duration) {
    PoolState& state = State();
    std::uint32_t index = 0;
    if (state.freeList.empty()) {
        index = static_cast<std::uint32_t>(state.records.Size());
        state.records.Grow().details = &state.details.Grow();
    } else {
        index = state.freeList.back();
        state.freeList.pop_back();
    }
    TweenRecord& record = state.records[index];
    // Release has reset the record and emptied the closures and lists, so only a new tween's own
    // fields and the plain details fields are written here.
    record.inUse = true;
    record.kind = kind;
    record.owner = owner;
    record.duration = std::max(duration, 0.0f);
    TweenDetails& details = *record.details;
    details.createdFrame = Time::FrameCount();
    details.delay = 0.0f;
    details.delayElapsed = 0.0;
    details.rendered = -1.0;
    details.renderedLoop = 0;
    details.closedPath = false;
    details.lastAppendAt = 0.0;
    state.active.push_back(index);
    ++state.live;
    return index;
}

std::uint32_t TweenPool::AllocateValue(TweenKind kind, LifetimeId owner, float duration, const TweenAccessor& accessor,
                                       void* target, int components, const float* end) {
    const std::uint32_t index = Allocate(kind, owner, duration);
    TweenRecord& record = At(index);
    // Only the address is kept, so the accessor must outlive the tween.
    record.accessor = &accessor;
    record.target = target;
    record.components = static_cast<std::uint8_t>(components);
    std::copy(end, end + components, record.end);
    return index;
}

std::uint32_t TweenPool::AllocatePath(LifetimeId owner, float duration, const TweenAccessor& accessor, void* target,
                                      std::span<const Vector3> waypoints, bool closed) {
    const std::uint32_t index = Allocate(TweenKind::Path, owner, duration);
    TweenRecord& record = At(index);
    record.accessor = &accessor;
    record.target = target;
    record.components = 3;
    record.details->waypoints.assign(waypoints.begin(), waypoints.end());
    record.details->closedPath = closed;
    if (!waypoints.empty()) {
        const Vector3 end = closed ? Vector3() : waypoints.back();
        record.end[0] = end.x;
        record.end[1] = end.y;
        record.end[2] = end.z;
    }
    return index;
}

// Checks neither generation nor state, and the index must be below RecordCount. Find is the
// checked lookup for handles.
TweenRecord& TweenPool::At(std::uint32_t index) {
    return State().records[index];
}

TweenRecord* TweenPool::Find(std::uint32_t index, std::uint32_t generation) {
    PoolState& state = State();
    if (index >= state.records.Size()) {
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
    // completing keeps a Complete called from these callbacks from running the end twice; it falls
    // through to the plain kill. A nested tween takes its time from its sequence, so it is killed
    // without being completed.
    if (complete && !record.completing && !record.nested) {
        record.completing = true;
        // The remaining delay is skipped. A tween that hasn't started does so in Goto, reading its
        // start value and running OnStart before it ends.
        record.delayDone = true;
        const double pass = record.duration;
        const double end = record.loops >= 0 ? FullDuration(record)
                                             : (std::floor(record.position / std::max(pass, 1e-9)) + 1.0) * pass;
        record.position = end;
        if (!Goto(record, end)) {
            return;
        }
        if (record.loops < 0) {
            // An endless tween has no end of its own: the end of this pass stands in for it.
            record.reachedEnd = true;
            Invoke(record, record.details->onComplete);
        }
    }
    MarkKilled(record, true);
}

void TweenPool::Restart(std::uint32_t index, bool includeDelay) {
    TweenRecord& record = At(index);
    if (!Alive(record) || record.nested) {
        return;
    }
    TweenDetails& details = *record.details;
    // started is left as it is, so a tween that has run uses its first start values again and
    // doesn't repeat OnStart.
    record.paused = false;
    record.position = 0.0;
    record.reachedEnd = false;
    details.renderedLoop = 0;
    details.rendered = -1.0;
    if (includeDelay && details.delay > 0.0f) {
        record.delayDone = false;
        details.delayElapsed = 0.0;
        // The target stays where it is until the delay has passed again.
        return;
    }
    record.delayDone = true;
    Goto(record, 0.0);
}

void TweenPool::Nest(std::uint32_t sequence, std::uint32_t child, double at) {
    TweenRecord& parent = At(sequence);
    TweenRecord& record = At(child);
    // Both checks come before any change, so a throw leaves the two records as they were.
    if (parent.started) {
        throw InvalidOperationError("A sequence can't be changed once it has started.");
    }
    if (sequence == child || record.started || record.nested) {
        throw InvalidOperationError("Only a tween that hasn't started and isn't nested can join a sequence.");
    }
    record.nested = true;
    record.loops = std::max(record.loops, 1);
    --State().live;
    State().compactionDue = true;
    parent.details->children.push_back({child, at});
    // A child at 1 with a delay of 0.5 and three passes of 2 s ends at 7.5. Its delay, duration
    // and loops enter the line's length just this once, so set them before nesting.
    parent.duration = std::max(parent.duration, static_cast<float>(at + record.details->delay + ChildSpan(record)));
}

// May count records killed or nested since the last compaction; LiveCount leaves those out.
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
    const StepClock clock{Time::DeltaTime(), Time::UnscaledDeltaTime(), Time::FrameCount()};
    // Tweens created by callbacks during this step wait for the next frame.
    const std::size_t count = state.active.size();
    // The list is indexed anew each time, because a callback that creates a tween may reallocate
    // it; the records themselves stay put.
    for (std::size_t i = 0; i < count; ++i) {
        if (i + RecordPrefetchDistance < count) {
            Prefetch(&state.records[state.active[i + RecordPrefetchDistance]], sizeof(TweenRecord));
        }
        if (i + TargetPrefetchDistance < count) {
            PrefetchTarget(state.records[state.active[i + TargetPrefetchDistance]]);
        }
        StepRecord(state.records[state.active[i]], clock);
    }
    Compact();
}

} // namespace engine
