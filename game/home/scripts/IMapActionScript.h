#pragma once

#include <memory>

#include "engine/async/Routine.h"

namespace stowly::home {

class OpenZoneActionContext;
class ProgressionStepActionContext;
class PurchaseObjectActionContext;

/// A scripted sequence of the home's story (walk the player, show a conversation, award experience, open the skin
/// shop, run a room's packing step), run once by the action-script controller and disposed after its callback.
/// Held by shared pointer; main thread only.
class IMapActionScript {
public:
    virtual ~IMapActionScript() = default;

    /// Set by the script once its goal is reached; the home screen then moves the story on.
    virtual bool IsComplete() const = 0;
    /// The script's routine; an empty routine means the script has nothing to wait for.
    virtual engine::Routine Run() = 0;
    /// Drops everything the script holds; called once by the controller after the callback.
    virtual void Dispose() = 0;
};

/// A script that opens a room.
class IOpenZoneAction : public virtual IMapActionScript {
public:
    virtual void Initialize(std::shared_ptr<OpenZoneActionContext> context) = 0;
};

/// A script that runs a story step of a room or a step of the home's progression.
class IProgressionStepAction : public virtual IMapActionScript {
public:
    virtual void Initialize(std::shared_ptr<ProgressionStepActionContext> context) = 0;
};

/// A script that runs the skin shop of one object.
class IPurchaseObjectAction : public virtual IMapActionScript {
public:
    /// Whether this run of the shop bought a skin.
    virtual bool MadePurchase() const = 0;
    /// Whether it bought the object's first skin.
    virtual bool MadeFirstPurchase() const = 0;
    virtual void Initialize(std::shared_ptr<PurchaseObjectActionContext> context) = 0;
};

} // namespace stowly::home
