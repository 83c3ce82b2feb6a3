/*
 * Turns the overlaps found at each step into enter and exit calls on trigger listeners. Watch and
 * Unwatch keep a process-wide map of triggers, and Step compares each record with fresh overlaps
 * from the physics world, stores the new state and only then tells the listeners. ColliderLeft
 * takes a collider out of the records between comparisons and reports its exit directly. Listeners
 * may call back into this class, so the loops that tell them run over copies and not over the map.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

struct Watched {
    Ref<Collider> trigger;
    std::vector<Ref<Collider>> inside; // in creation order
};

// Keyed by the trigger's creation order, so that steps walk triggers in a fixed order.
std::map<std::uint64_t, Watched>& WatchedTriggers() {
    static std::map<std::uint64_t, Watched> watched;
    return watched;
}

enum class Change { Enter, Exit };

// Calls each listener on the trigger's own object; the other collider's object hears nothing from
// here. A listener that is a disabled component is skipped, while one that is no Component at all
// is always told.
void Tell(Collider& trigger, Collider& other, Change change) {
    std::vector<ITriggerListener*> listeners;
    trigger.GetSceneObject().GetComponents<ITriggerListener>(listeners);
    for (ITriggerListener* listener : listeners) {
        const auto* component = dynamic_cast<const Component*>(listener);
        if (component != nullptr && !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            if (change == Change::Enter) {
                listener->HandleTriggerEnter(other);
            } else {
                listener->HandleTriggerExit(other);
            }
        } catch (...) {
            // An exception ends only this listener's call; the remaining ones are still told.
            Log::Exception(std::current_exception());
        }
    }
}

bool Contains(const std::vector<Collider*>& sorted, const Collider& collider) {
    // The binary search relies on the overlaps being sorted by creation order; in another order,
    // colliders still inside could be reported as gone.
    return std::binary_search(sorted.begin(), sorted.end(), &collider, [](const Collider* a, const Collider* b) {
        return a->CreationOrder() < b->CreationOrder();
    });
}

/// Updates one trigger's record and returns who left and who came; nothing is told yet.
void Compare(Watched& watched, const std::vector<Collider*>& now, std::vector<Ref<Collider>>& left,
             std::vector<Ref<Collider>>& came) {
    // With A and B inside before and B and C now, A goes to left, C to came, and the record
    // becomes B and C. A reference that has gone empty is dropped without an exit.
    for (const Ref<Collider>& before : watched.inside) {
        if (before && !Contains(now, *before)) {
            left.push_back(before);
        }
    }
    for (Collider* collider : now) {
        const bool known = std::any_of(watched.inside.begin(), watched.inside.end(),
                                       [collider](const Ref<Collider>& before) { return before.Get() == collider; });
        if (!known) {
            came.emplace_back(collider);
        }
    }
    // Replaced only after both comparisons, which need the old record, and before any listener
    // runs, so that a nested ColliderLeft works on the current state.
    watched.inside.assign(now.begin(), now.end());
}

// The lists of one step, kept for their storage so that a step in which nothing enters or leaves allocates nothing.
struct StepLists {
    std::vector<std::uint64_t> orders;
    std::vector<Collider*> now;
    std::vector<Ref<Collider>> left;
    std::vector<Ref<Collider>> came;
};

StepLists& KeptStepLists() {
    static StepLists lists;
    return lists;
}

} // namespace

void TriggerTracker::Watch(Collider& trigger) {
    // Watching a trigger again keeps its record, so what already stands inside is not announced a
    // second time.
    auto [entry, added] = WatchedTriggers().try_emplace(trigger.CreationOrder());
    if (added) {
        entry->second.trigger = Ref<Collider>(trigger);
    }
}

void TriggerTracker::Unwatch(Collider& trigger) {
    WatchedTriggers().erase(trigger.CreationOrder());
}

void TriggerTracker::ColliderLeft(Collider& other) {
    // Gathered first and told afterwards, since a listener that watches or unwatches a trigger
    // would change the map during the walk.
    std::vector<Ref<Collider>> toTell;
    for (auto& [order, watched] : WatchedTriggers()) {
        const auto found = std::find_if(watched.inside.begin(), watched.inside.end(),
                                        [&other](const Ref<Collider>& inside) { return inside.Get() == &other; });
        if (found != watched.inside.end()) {
            watched.inside.erase(found);
            toTell.push_back(watched.trigger);
        }
    }
    for (const Ref<Collider>& trigger : toTell) {
        if (trigger) {
            Tell(*trigger, other, Change::Exit);
        }
    }
}

void TriggerTracker::Step() {
    // Taken out while the step runs, so that a listener's nested use cannot disturb them.
    StepLists lists = std::move(KeptStepLists());
    auto& [orders, now, left, came] = lists;
    orders.clear();
    // A snapshot of the keys: a trigger added by a listener during this step waits for the next
    // one, and a removed one is noticed by the lookup below.
    for (const auto& [order, watched] : WatchedTriggers()) {
        orders.push_back(order);
    }
    for (std::uint64_t order : orders) {
        const auto found = WatchedTriggers().find(order);
        if (found == WatchedTriggers().end() || !found->second.trigger) {
            continue; // unwatched by a listener earlier in this step
        }
        // A copy, because a listener may unwatch the trigger and so erase the map entry; the entry
        // is not touched again after Compare.
        Ref<Collider> trigger = found->second.trigger;
        PhysicsWorld::CollectOverlaps(*trigger, now);
        left.clear();
        came.clear();
        Compare(found->second, now, left, came);
        for (const Ref<Collider>& other : left) {
            if (trigger && other) {
                Tell(*trigger, *other, Change::Exit);
            }
        }
        for (const Ref<Collider>& other : came) {
            // Checked anew for each newcomer, as a listener told a moment earlier may have
            // disabled it or the trigger may be gone.
            if (trigger && other && other->IsActiveAndEnabled()) {
                Tell(*trigger, *other, Change::Enter);
            }
        }
    }
    // Hands the storage back for the next step; a Step nested inside this one would have started
    // with empty lists.
    KeptStepLists() = std::move(lists);
}

} // namespace engine
