#pragma once

#include "engine/core/Ref.h"
#include "game/screens/hud/StuffMarker.h"

namespace engine {
class Text;
}

namespace stowly {

class ScreenTapDetector;

/// The HUD badge over an item left on a wrong place: it shows white, fades away after 3 s and hides; any tap on the
/// screen hides it at once. One badge serves every item; showing it for another item relinks it.
class InvalidStuffBadge final : public StuffMarker {
public:
    static constexpr float HeightAbove = 0.5f;   // world units
    static constexpr float FadeDelay = 3.0f;     // seconds
    static constexpr float FadeDuration = 0.25f; // seconds

    /// Stored under the marker's fields and "_text" and "_tapDetector".
    static void Describe(engine::TypeBuilder<InvalidStuffBadge>& type);

    void ShowForStuff(Stuff& stuff, engine::Canvas& canvas);
    void Hide();

protected:
    void HandleStarted() override;
    float HeightAboveStuff() const override { return HeightAbove; }

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<ScreenTapDetector> _tapDetector;
};

} // namespace stowly
