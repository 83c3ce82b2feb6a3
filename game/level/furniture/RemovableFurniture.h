#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "game/input/ITappable.h"

namespace stowly {

class Pin;
class SnapResult;

/// Old furniture to clear away (packing stage, the home map's old-stuff step). While standing it reserves the
/// floor under it; once allowed, a tap on it or on its trash pin slides it out of the room, deactivates it (which
/// frees its cells and pin) and raises `Removed`. Nothing of it is saved by itself. Main thread only.
class RemovableFurniture final : public engine::Component, public ITappable {
public:
    static constexpr float SlideDistance = 10.0f; // world units towards -x or -z
    static constexpr float SlideDuration = 0.4f;  // seconds
    static constexpr float PinRaise = 1.0f;       // world units above the collider's top
    static constexpr float FloorSearchRadius = 0.5f;

    static void Describe(engine::TypeBuilder<RemovableFurniture>& type);

    /// Removes the furniture; the position is not used.
    void OnTap(const engine::Vector2& screenPos) override;
    /// The component's enabled flag, and not while a removal slides.
    bool CanBeTapped() const override;
    const engine::Lifetime& GetLifetime() const override { return engine::Component::GetLifetime(); }

    void DisableTaps();
    void EnableTaps();
    /// Shows the trash pin over the furniture after `delay` seconds; a tap on it removes the furniture.
    void ShowRemovePin(float delay);
    /// Hides the pin at once and gives it back.
    void FreePin();
    /// Reserves the floor cells under the collider (unless switched off); `FreeShelfArea` frees them.
    void OccupyShelfArea();
    void FreeShelfArea();
    /// Feedback, poof and a 0.4 s slide out of the room, then deactivation and `Removed`; nothing without a
    /// collider, and nothing while a slide already runs.
    void RemoveFromLevel();
    /// The object is inactive by its own flag.
    bool IsRemoved() const;

    engine::Event<RemovableFurniture&> Removed;
    bool AllowMultipleColliders = false; // authored; nothing reads it

protected:
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    void FinishRemoval();

    engine::Ref<Pin> _pin;
    std::shared_ptr<SnapResult> _snap;
    bool _enableOccupyShelfs = true;
    bool _removing = false;
};

} // namespace stowly
