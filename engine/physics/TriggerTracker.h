#pragma once

namespace engine {

class Collider;

/// Remembers which colliders stand inside each enabled trigger and tells the trigger's object's
/// `ITriggerListener`s when that changes. Main thread only.
class TriggerTracker {
public:
    /// An enabled trigger to watch from the next step on.
    static void Watch(Collider& trigger);
    /// Stops watching a trigger that was disabled or is no longer one; what stood inside is dropped unannounced,
    /// since the listeners went quiet with it.
    static void Unwatch(Collider& trigger);
    /// `other` was disabled or is being destroyed: the triggers it stood in hear it leave, at once.
    static void ColliderLeft(Collider& other);
    /// Compares what stands inside each trigger with the last step: exits first, then entries, triggers and
    /// colliders in creation order. Called at each fixed step, after the colliders were synchronised.
    static void Step();
};

} // namespace engine
