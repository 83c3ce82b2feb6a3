#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "game/level/boxes/Box.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly {

class Stuff;

/// The moving box of the home map: it holds only the gift items the player has collected, opens without a sound,
/// and takes items back, reappearing closed where it first stood when it had been hidden. Main thread only.
class HomeScreenBox final : public Box {
public:
    static void Describe(engine::TypeBuilder<HomeScreenBox>& type);

    /// Remembers the box's first world pose and scale, deactivates every active item under the content holder that
    /// the save record has not collected, then collects and hides the rest as every box does.
    void InitBox() override;
    /// Nothing: the home map's box is never shown already open.
    void OpenWithoutAnimation() override {}
    /// Takes `stuff` back under the content holder, inactive, as the box's last item; a hidden box is closed and
    /// shown again at its first pose.
    void ReturnToBox(Stuff& stuff) override;

protected:
    /// Silent: the home map's box opens without a sound.
    void PlayOpenBoxFeedback() override {}

private:
    void HideUncollectedStuff();

    engine::Quaternion _initialRotation;
    engine::Vector3 _initialPosition;
    engine::Vector3 _initialScale = engine::Vector3::One();
};

} // namespace stowly
