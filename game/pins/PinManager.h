#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace stowly {

class Pin;

/// The pool of a level's pins. Pins are copies of one inactive template kept under the manager; the pool only
/// grows, to the largest number of pins in use at once, and never destroys a pin. Main thread only.
class PinManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PinManager>& type);

    /// The first pooled pin not in use, or a new copy when all are; marked used. Never null once created.
    Pin& GetUnusedPin();
    /// Cleans the pin up (link and handlers dropped) and marks it free; it is not hidden.
    void FreePin(Pin& pin);
    /// Cleans up and hides every pooled pin, used or not, and marks all free.
    void FreeAllPins();
    /// The pin copied for the pool, for a manager built in code: set it before the manager is created.
    void SetTemplate(Pin& pinTemplate);
    /// Pins handed out and not given back.
    int UsedCount() const { return static_cast<int>(_usedPins.size()); }

protected:
    void HandleCreated() override;

private:
    Pin& CreatePin();

    engine::Ref<Pin> _template;
    std::vector<engine::Ref<Pin>> _pool;
    std::vector<engine::Ref<Pin>> _usedPins; // in hand-out order; a set in spirit, kept ordered for determinism
};

} // namespace stowly
