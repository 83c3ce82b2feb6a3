/*
 * Finds which enabled rectangle triggers overlap and reports the changes as enter and exit calls.
 * Enabling a trigger adds it to a list held by one runner, whose late-update step starts a
 * pairwise test on world bounds taken before the first handler runs. A contact is stored in the
 * `_touching` lists of both triggers, so starting, ending or disabling must edit both sides. Those
 * lists change before handlers are called, so a handler that asks `IsTouching` gets the new state.
 */
#include "engine/canvas/RectTrigger.h"

#include <algorithm>
#include <array>

#include "engine/canvas/IRectTriggerHandler.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// After the layout (order 100), so that the rectangles tested are where this frame draws them.
constexpr int LateUpdateOrder = 150;

class RectTriggerRunner final : public FrameSystem {
public:
    // Built on first use, and the constructor joins the frame loop, so no step is registered until
    // something needs the runner.
    static RectTriggerRunner& Instance() {
        static RectTriggerRunner runner;
        return runner;
    }

    void Run(FrameStep /*step*/) override { RectTrigger::UpdateAll(); }

    // Plain pointers to the enabled triggers, so `HandleDisabled` must take a trigger out before
    // it dies. A trigger's `_listIndex` is its place here.
    std::vector<RectTrigger*> triggers;

private:
    RectTriggerRunner() { FrameLoop::Add(FrameStep::LateUpdate, LateUpdateOrder, *this); }
};

bool Contains(const std::vector<Ref<RectTrigger>>& list, const RectTrigger& trigger) {
    return std::any_of(list.begin(), list.end(),
                       [&trigger](const Ref<RectTrigger>& ref) { return ref.Get() == &trigger; });
}

// Also drops references whose trigger is gone, so dead entries are cleared whenever a list is
// edited here.
void Erase(std::vector<Ref<RectTrigger>>& list, const RectTrigger& trigger) {
    std::erase_if(list, [&trigger](const Ref<RectTrigger>& ref) { return !ref || ref.Get() == &trigger; });
}

} // namespace

void RectTrigger::Describe(TypeBuilder<RectTrigger>& type) {
    type.Field("size", &RectTrigger::_size);
    type.Field("offset", &RectTrigger::_offset);
}

Rect RectTrigger::WorldRect() const {
    const Transform& transform = GetTransform();
    const Vector2 half = _size * 0.5f;
    const std::array<Vector2, 4> corners{_offset - half, _offset + Vector2(half.x, -half.y), _offset + half,
                                         _offset + Vector2(-half.x, half.y)};
    Vector2 min{0.0f, 0.0f};
    Vector2 max{0.0f, 0.0f};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 world = transform.TransformPoint(Vector3(corners[i].x, corners[i].y, 0.0f));
        const Vector2 flat{world.x, world.y};
        // The first corner seeds both limits; growing from the zeros would pull the world origin
        // into the result. A 100 by 100 square turned 45 degrees about z gives bounds about 141
        // units wide and high.
        min = i == 0 ? flat : Vector2::Min(min, flat);
        max = i == 0 ? flat : Vector2::Max(max, flat);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

bool RectTrigger::IsTouching(const RectTrigger& other) const {
    return Contains(_touching, other);
}

void RectTrigger::HandleEnabled() {
    auto& triggers = RectTriggerRunner::Instance().triggers;
    _listIndex = static_cast<int>(triggers.size());
    triggers.push_back(this);
}

void RectTrigger::HandleDisabled() {
    auto& triggers = RectTriggerRunner::Instance().triggers;
    if (_listIndex >= 0 && _listIndex < static_cast<int>(triggers.size()) && triggers[_listIndex] == this) {
        triggers.erase(triggers.begin() + _listIndex);
        // Erasing shifts the later triggers down, so their stored indices are rewritten: removing
        // index 1 of three moves the last from 2 to 1.
        for (std::size_t i = static_cast<std::size_t>(_listIndex); i < triggers.size(); ++i) {
            triggers[i]->_listIndex = static_cast<int>(i);
        }
    }
    _listIndex = -1;
    Leave();
}

void RectTrigger::Leave() {
    // Taking the list out first keeps the loop independent of changes handlers cause to
    // `_touching`.
    const std::vector<Ref<RectTrigger>> touching = std::exchange(_touching, {});
    for (const Ref<RectTrigger>& ref : touching) {
        if (RectTrigger* other = ref.Get()) {
            Erase(other->_touching, *this);
            other->Notify(*this, false);
            Notify(*other, false);
        }
    }
}

void RectTrigger::Notify(RectTrigger& other, bool entered) {
    std::vector<IRectTriggerHandler*> handlers;
    GetSceneObject().GetComponents<IRectTriggerHandler>(handlers);
    // A handler may destroy `other`; the reference then turns empty and the remaining handlers are
    // skipped.
    const Ref<RectTrigger> keep(other);
    for (IRectTriggerHandler* handler : handlers) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component == nullptr || !component->IsActiveAndEnabled() || !keep) {
            continue;
        }
        if (entered) {
            handler->HandleRectTriggerEnter(other);
        } else {
            handler->HandleRectTriggerExit(other);
        }
    }
}

void RectTrigger::UpdateAll() {
    // A snapshot: handlers may enable, disable and destroy triggers.
    std::vector<Ref<RectTrigger>> snapshot;
    for (RectTrigger* trigger : RectTriggerRunner::Instance().triggers) {
        snapshot.emplace_back(*trigger);
    }
    // Entry i belongs to `snapshot[i]`. A move made by a handler during this pass is not seen
    // until the next one.
    std::vector<Rect> rects;
    rects.reserve(snapshot.size());
    for (const Ref<RectTrigger>& trigger : snapshot) {
        rects.push_back(trigger->WorldRect());
    }
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        for (std::size_t j = i + 1; j < snapshot.size(); ++j) {
            // Resolved again for each pair, as handlers of an earlier pair may have destroyed or
            // disabled either trigger.
            RectTrigger* a = snapshot[i].Get();
            RectTrigger* b = snapshot[j].Get();
            if (a == nullptr || b == nullptr || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled() ||
                &a->GetSceneObject() == &b->GetSceneObject()) {
                continue;
            }
            const bool overlaps = rects[i].Overlaps(rects[j]);
            // A pair that still overlaps, or is still apart, has nothing to report.
            if (overlaps == a->IsTouching(*b)) {
                continue;
            }
            if (overlaps) {
                a->_touching.emplace_back(*b);
                b->_touching.emplace_back(*a);
            } else {
                Erase(a->_touching, *b);
                Erase(b->_touching, *a);
            }
            a->Notify(*b, overlaps);
            // The call above may have destroyed either trigger, so both are looked up again before
            // the second side is told.
            if (RectTrigger* still = snapshot[i].Get(); still != nullptr && snapshot[j]) {
                b->Notify(*still, overlaps);
            }
        }
    }
}

} // namespace engine
