/*
 * Turns type-erased getters, setters and actions into pool records and hands them back as handles,
 * and applies bulk operations by id or owner. Creation takes two steps: the pool allocates a
 * record, then the closures move into its details, before anything may read or write through the
 * accessor. The bulk operations share one walk over the top-level records, so a sequence's
 * children are reached only through their sequence.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

// The generation is read now, so that TweenPool::Find can tell this record from a later one at the
// same index.
Tween HandleOf(std::uint32_t index) {
    return Tween::FromParts(index, TweenPool::At(index).generation);
}

// Game code's own getters and setters, which live in the record's details.
constexpr TweenAccessor ClosureAccessor{
    [](void* target, float* out) { static_cast<TweenDetails*>(target)->get(out); },
    [](void* target, const float* in) { static_cast<TweenDetails*>(target)->set(in); },
};

void AttachClosures(TweenRecord& record, std::function<void(float*)> read, std::function<void(const float*)> write) {
    // ClosureAccessor casts the target back to TweenDetails, so it must be exactly this pointer.
    // It stays valid because a record keeps its details for life.
    record.target = record.details;
    record.details->get = std::move(read);
    record.details->set = std::move(write);
}

// Applies `action` to every live top-level record that `matches`; callbacks it triggers may create or kill tweens.
template <class Match, class Action>
int ForEachTopLevel(Match&& matches, Action&& action) {
    int count = 0;
    // The count is read again on every pass and records are reached by index, because an action
    // may run callbacks that change the list.
    for (std::size_t i = 0; i < TweenPool::TopLevelCount(); ++i) {
        const std::uint32_t index = TweenPool::TopLevelAt(i);
        const TweenRecord& record = TweenPool::At(index);
        // Killed records stay listed until the pool frees them. If completing the first of three
        // matches kills the second, the second is skipped and the result is 2.
        if (record.inUse && !record.killed && !record.nested && matches(record)) {
            action(index);
            ++count;
        }
    }
    return count;
}

} // namespace

Tween Tweens::Create(LifetimeId owner, bool rotation, int components, const float* end,
                     std::function<void(float*)> read, std::function<void(const float*)> write, float duration) {
    // The component count can't decide this: a colour and a quaternion both have four.
    const TweenKind kind = rotation ? TweenKind::Rotation : TweenKind::Value;
    const std::uint32_t index =
        TweenPool::AllocateValue(kind, owner, duration, ClosureAccessor, nullptr, components, end);
    AttachClosures(TweenPool::At(index), std::move(read), std::move(write));
    return HandleOf(index);
}

Tween Tweens::CreatePath(LifetimeId owner, std::function<void(float*)> read, std::function<void(const float*)> write,
                         std::span<const Vector3> waypoints, float duration, bool closed) {
    const std::uint32_t index = TweenPool::AllocatePath(owner, duration, ClosureAccessor, nullptr, waypoints, closed);
    AttachClosures(TweenPool::At(index), std::move(read), std::move(write));
    return HandleOf(index);
}

Sequence Tweens::CreateSequence(LifetimeId owner) {
    return Sequence::FromTween(HandleOf(TweenPool::Allocate(TweenKind::Sequence, owner, 0.0f)));
}

Tween Tweens::Delay(LifetimeId owner, float seconds, std::function<void()> action, bool unscaled) {
    if (seconds <= 0.0f) {
        // The action runs inside this call, without a record. An empty std::function would throw
        // if called, hence the second test.
        if (owner.IsAlive() && action) {
            action();
        }
        return {};
    }
    // The whole wait is the record's delay and the action is its OnComplete, so the pass itself
    // has no length. Killing it with complete set therefore runs the action early instead of
    // cancelling it.
    const std::uint32_t index = TweenPool::Allocate(TweenKind::Callback, owner, 0.0f);
    TweenRecord& record = TweenPool::At(index);
    record.details->delay = seconds;
    record.unscaled = unscaled;
    record.details->onComplete = std::move(action);
    return HandleOf(index);
}

int Tweens::Kill(const TweenId& id, bool complete) {
    return ForEachTopLevel([&id](const TweenRecord& record) { return record.details->id == id; },
                           [complete](std::uint32_t index) { TweenPool::Kill(index, complete); });
}

int Tweens::KillOwnedBy(LifetimeId owner, bool complete) {
    return ForEachTopLevel([owner](const TweenRecord& record) { return record.owner == owner; },
                           [complete](std::uint32_t index) { TweenPool::Kill(index, complete); });
}

int Tweens::Pause(const TweenId& id) {
    // Records that are already paused match too, so the result counts matches, not changes.
    return ForEachTopLevel([&id](const TweenRecord& record) { return record.details->id == id; },
                           [](std::uint32_t index) { TweenPool::At(index).paused = true; });
}

int Tweens::Play(const TweenId& id) {
    return ForEachTopLevel([&id](const TweenRecord& record) { return record.details->id == id; },
                           [](std::uint32_t index) { TweenPool::At(index).paused = false; });
}

bool Tweens::IsTweening(const TweenId& id) {
    bool found = false;
    // Unlike the other lookups this one also tests the owner, as a record can still be listed
    // after its owner died. Paused tweens count as tweening.
    ForEachTopLevel([&id](const TweenRecord& record) { return record.details->id == id && record.owner.IsAlive(); },
                    [&found](std::uint32_t) { found = true; });
    return found;
}

int Tweens::KillAll(bool complete) {
    return ForEachTopLevel([](const TweenRecord&) { return true; },
                           [complete](std::uint32_t index) { TweenPool::Kill(index, complete); });
}

std::size_t Tweens::ActiveCount() {
    return TweenPool::LiveCount();
}

void Tweens::SetCapacity(int tweens, int sequences) {
    // Each count is clamped before the cast, since a negative int would become a huge size: 200
    // and -5 reserve 200. Both kinds share one pool, so the counts add up.
    TweenPool::Reserve(static_cast<std::size_t>(std::max(tweens, 0)) +
                       static_cast<std::size_t>(std::max(sequences, 0)));
}

} // namespace engine
