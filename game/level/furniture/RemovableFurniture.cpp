/*
 * Slides a piece of old furniture out of the room and reports it gone. A tap on the piece and a
 * click on its trash pin both end in RemoveFromLevel, which starts the tween; FinishRemoval runs
 * when the tween completes and raises Removed as its last act. The _removing flag covers the time
 * between the two. Pins are borrowed from the pin manager and go back through FreePin, which
 * several paths may reach for the same removal.
 */
#include "game/level/furniture/RemovableFurniture.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/feedbacks/FXManager.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/places/GridShelf.h"
#include "game/manager/GameManager.h"
#include "game/pins/Pin.h"
#include "game/pins/PinManager.h"

namespace stowly {
namespace {

constexpr int DirectionDrawRange = 100;

PinManager* Pins() {
    GameManager* manager = GameManager::Instance();
    return manager != nullptr ? manager->GetPinManager() : nullptr;
}

} // namespace

void RemovableFurniture::Describe(engine::TypeBuilder<RemovableFurniture>& type) {
    type.Field("AllowMultipleColliders", &RemovableFurniture::AllowMultipleColliders);
    type.Field("_enableOccupyShelfs", &RemovableFurniture::_enableOccupyShelfs);
}

void RemovableFurniture::OnTap(const engine::Vector2& screenPos) {
    RemoveFromLevel();
}

// OnTap does not ask this itself, so the check belongs to whoever delivers the tap.
bool RemovableFurniture::CanBeTapped() const {
    return Enabled() && !_removing;
}

void RemovableFurniture::DisableTaps() {
    SetEnabled(false);
}

void RemovableFurniture::EnableTaps() {
    SetEnabled(true);
}

// Reads the object's own flag, so a piece under an inactive parent does not count as removed.
bool RemovableFurniture::IsRemoved() const {
    return !GetSceneObject().ActiveSelf();
}

void RemovableFurniture::ShowRemovePin(float delay) {
    if (!_pin) {
        PinManager* pins = Pins();
        if (pins == nullptr) {
            return;
        }
        _pin = pins->GetUnusedPin();
    }
    // The pin floats above the top of the collider: with a centre at y 1 and a half height of 0.5
    // the top is at 1.5 and the pin at 2.5.
    const engine::Bounds bounds = GetSceneObject().GetComponent<engine::Collider>()->GetBounds();
    Pin& pin = *_pin;
    pin.LinkToTransform(GetTransform(), bounds.Center() + engine::Vector3(0, bounds.Extents().y + PinRaise, 0));
    pin.ShowPin(PinType::Trash, delay);
    pin.Clicked.Subscribe(*this, [this](Pin&) { RemoveFromLevel(); });
}

void RemovableFurniture::FreePin() {
    // The reference is cleared before the pin is handed back, so a second call finds nothing and
    // the pin is not returned twice.
    Pin* pin = _pin.Get();
    _pin = nullptr;
    if (pin == nullptr) {
        return;
    }
    pin->HidePin();
    if (PinManager* pins = Pins()) {
        pins->FreePin(*pin);
    }
}

void RemovableFurniture::OccupyShelfArea() {
    if (!_enableOccupyShelfs) {
        return;
    }
    const engine::Collider* collider = GetSceneObject().GetComponent<engine::Collider>();
    if (collider != nullptr) {
        _snap = GridShelf::TryToOccupyAreaInCloseShelf(GetSceneObject(), collider->GetBounds(), FloorSearchRadius);
    }
}

void RemovableFurniture::FreeShelfArea() {
    GridShelf::TryToFreeArea(_snap);
}

// A second tap while the piece slides away must not raise `Removed` twice.
void RemovableFurniture::RemoveFromLevel() {
    const engine::Collider* collider = GetSceneObject().GetComponent<engine::Collider>();
    if (collider == nullptr || _removing) {
        return;
    }
    // Set before anything else happens, and from here on CanBeTapped answers false until
    // FinishRemoval clears it.
    _removing = true;
    if (const auto feedbacks = FeedbacksLibrary::Instance()) {
        feedbacks->RemoveFurniture().Play(nullptr, true);
    }
    const engine::Bounds bounds = collider->GetBounds();
    if (GameManager* manager = GameManager::Instance(); manager != nullptr && manager->GetFXManager() != nullptr) {
        manager->GetFXManager()->PlayEffect(bounds.Center() + engine::Vector3(0, bounds.Extents().y, 0),
                                            FXType::Big_Poof, 0.0f);
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 start = transform.Position();
    // The parity of the draw picks the axis. From (4, 0, 6) a draw of 37 slides the piece to (-6,
    // 0, 6) and a draw of 36 to (4, 0, -4).
    const bool alongX = engine::Random::Range(0, DirectionDrawRange) % 2 == 1;
    const engine::Vector3 end =
        alongX ? start - engine::Vector3(SlideDistance, 0, 0) : start - engine::Vector3(0, 0, SlideDistance);
    // The tween's getter and setter go through this reference and test it, so a step that finds
    // the transform gone moves nothing.
    engine::Ref<engine::Transform> target(transform);
    engine::Tweens::To(
        *this, [target] { return target ? target->Position() : engine::Vector3(); },
        [target](const engine::Vector3& at) {
            if (target) {
                target->SetPosition(at);
            }
        },
        end, SlideDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this] { FinishRemoval(); });
}

void RemovableFurniture::FinishRemoval() {
    // Listeners run last, so they already see IsRemoved true, the pin given back and the flag
    // cleared.
    GetSceneObject().SetActive(false);
    FreePin();
    _removing = false;
    Removed.Raise(*this);
}

void RemovableFurniture::HandleDisabled() {
    FreeShelfArea();
    FreePin();
}

void RemovableFurniture::HandleDestroyed() {
    FreePin();
}

} // namespace stowly
