#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora {

/// Slides its object along its local x axis from one remembered position to another: a glint sweeping over an icon.
/// It starts at `_from` when created and does not return there by itself.
class Sparkable final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Sparkable>& type);

    /// Tweens the local x to `_to` over `_duration` seconds with `_ease`, then runs `callback` when given.
    void Sparkle(std::function<void()> callback = {});
    /// Takes the current local x as the start of the sweep.
    void SaveFromPosition();
    /// Takes the current local x as the end of the sweep.
    void SaveToPosition();
    /// Puts the object back at the start and sweeps once, as a preview.
    void SimulatePlay();

protected:
    void HandleCreated() override;

private:
    void MoveToStart();

    float _from = 0.0f;
    float _to = 0.0f;
    float _duration = 1.0f;
    engine::Ease _ease = engine::Ease::InOutCubic;
};

} // namespace quillora
