#pragma once

#include "game/screens/hud/StuffMarker.h"

namespace stowly {

/// The HUD marker just above a furniture item that should be moved; it follows the item while shown.
class MoveHint final : public StuffMarker {
public:
    static constexpr float HeightAbove = 0.001f; // world units

    static void Describe(engine::TypeBuilder<MoveHint>& type);

    void ShowForStuff(Stuff& stuff, engine::Canvas& canvas) { Link(stuff, canvas); }
    void Hide() { Unlink(); }

protected:
    float HeightAboveStuff() const override { return HeightAbove; }
};

} // namespace stowly
