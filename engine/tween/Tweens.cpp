#include "engine/tween/Tweens.h"

#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

Tween HandleOf(std::uint32_t index) {
    return Tween::FromParts(index, TweenPool::At(index).generation);
}

// Applies `action` to every live top-level record that `matches`; callbacks it triggers may create or kill tweens.
template <class Match, class Action>
int ForEachTopLevel(Match&& matches, Action&& action) {
    int count = 0;
    for (std::size_t i = 0; i < TweenPool::TopLevelCount(); ++i) {
        const std::uint32_t index = TweenPool::TopLevelAt(i);
        const TweenRecord& record = TweenPool::At(index);
        if (record.inUse && !record.killed && record.parent == TweenRecord::NoParent && matches(record)) {
            action(index);
            ++count;
        }
    }
    return count;
}

} // namespace

Tween Tweens::Create(LifetimeId owner, bool rotation, int components, const float* end,
                     std::function<void(float*)> read, std::function<void(const float*)> write, float duration) {
    const std::uint32_t index = TweenPool::Allocate(rotation ? TweenKind::Rotation : TweenKind::Value, owner, duration);
    TweenRecord& record = TweenPool::At(index);
    record.components = components;
    std::copy(end, end + components, record.end);
    record.get = std::move(read);
    record.set = std::move(write);
    return HandleOf(index);
}

Tween Tweens::CreatePath(LifetimeId owner, std::function<void(float*)> read, std::function<void(const float*)> write,
                         std::span<const Vector3> waypoints, float duration, bool closed) {
    const std::uint32_t index = TweenPool::Allocate(TweenKind::Path, owner, duration);
    TweenRecord& record = TweenPool::At(index);
    record.components = 3;
    record.waypoints.assign(waypoints.begin(), waypoints.end());
    record.closedPath = closed;
    if (!waypoints.empty()) {
        TweenValue<Vector3>::Write(closed ? Vector3() : waypoints.back(), record.end);
    }
    record.get = std::move(read);
    record.set = std::move(write);
    return HandleOf(index);
}

Sequence Tweens::CreateSequence(LifetimeId owner) {
    return Sequence::FromTween(HandleOf(TweenPool::Allocate(TweenKind::Sequence, owner, 0.0f)));
}

Tween Tweens::Delay(LifetimeId owner, float seconds, std::function<void()> action, bool unscaled) {
    if (seconds <= 0.0f) {
        if (owner.IsAlive() && action) {
            action();
        }
        return {};
    }
    const std::uint32_t index = TweenPool::Allocate(TweenKind::Callback, owner, 0.0f);
    TweenRecord& record = TweenPool::At(index);
    record.delay = seconds;
    record.unscaled = unscaled;
    record.onComplete = std::move(action);
    return HandleOf(index);
}

int Tweens::Kill(const TweenId& id, bool complete) {
    return ForEachTopLevel([&id](const TweenRecord& record) { return record.id == id; },
                           [complete](std::uint32_t index) { TweenPool::Kill(index, complete); });
}

int Tweens::KillOwnedBy(LifetimeId owner, bool complete) {
    return ForEachTopLevel([owner](const TweenRecord& record) { return record.owner == owner; },
                           [complete](std::uint32_t index) { TweenPool::Kill(index, complete); });
}

int Tweens::Pause(const TweenId& id) {
    return ForEachTopLevel([&id](const TweenRecord& record) { return record.id == id; },
                           [](std::uint32_t index) { TweenPool::At(index).paused = true; });
}

int Tweens::Play(const TweenId& id) {
    return ForEachTopLevel([&id](const TweenRecord& record) { return record.id == id; },
                           [](std::uint32_t index) { TweenPool::At(index).paused = false; });
}

bool Tweens::IsTweening(const TweenId& id) {
    bool found = false;
    ForEachTopLevel([&id](const TweenRecord& record) { return record.id == id && record.owner.IsAlive(); },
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

} // namespace engine
