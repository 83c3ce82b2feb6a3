#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// A flare that sweeps across a target rectangle while the target bounces, repeated on real time.
class UIFlareFx final : public engine::Component {
public:
    /// Stored as "_flare", "_target", "_duration", "_delay", "_maxScale", "_autoplayEnabled" and "_autoplayPredelay"
    /// (seconds and a scale).
    static void Describe(engine::TypeBuilder<UIFlareFx>& type);

    /// Starts the repeated sweep after `predelay` real seconds; a running one restarts.
    void Play(float predelay = 0.0f);
    /// Stops the sweep and puts the flare back left of the target.
    void Stop();

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void ResetFlare();

    engine::Ref<engine::RectTransform> _flare;
    engine::Ref<engine::RectTransform> _target;
    float _duration = 0.5f;
    float _delay = 2.0f;
    float _maxScale = 1.1f;
    bool _autoplayEnabled = false;
    float _autoplayPredelay = 1.0f;
    engine::Sequence _sequence;
};

} // namespace stowly
