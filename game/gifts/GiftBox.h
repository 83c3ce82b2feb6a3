#pragma once

#include <functional>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// The 3D gift box: its material fills from the bottom up to `Progress`, tinted until it is full, with a white
/// overlay for blinks. Its animator plays "Idle", "Open" and "Open_Result"; the open clips raise the events
/// "DoOpenVfx" (the moment of the burst) and "DoOpenCallback" (the end), which run the callbacks handed to `PlayOpen`
/// once each. Main thread only.
class GiftBox final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    /// Stored under "_renderer", "_animator", "_idleVfx", "_progressionTint", "_topBound" and "_bottomBound".
    static void Describe(engine::TypeBuilder<GiftBox>& type);

    /// Half the box's footprint in local units.
    static constexpr float HalfSize = 250.0f;
    /// Seconds between `PlayIdle` and the idle particles' start.
    static constexpr float IdleVfxDelay = 0.1f;

    /// Filled fraction 0..1, written to the material's "_FillState".
    float Progress() const { return _progress; }
    void SetProgress(float value);
    /// The fill's colour until the box is full.
    engine::Color ProgressionTint() const { return _progressionTint; }
    void SetProgressionTint(const engine::Color& tint);
    /// The blink overlay 0..1, written to "_LerpValue".
    float OverlayIntensity() const { return _overlayIntensity; }
    void SetOverlayIntensity(float value);
    /// Whether the box's renderer draws.
    bool Visible() const;
    void SetVisible(bool visible);

    /// A full box takes a white fill.
    void SetFilled(bool filled);
    bool IsFilled() const { return _isFilled; }
    /// "_FillColor": white when filled, else the tint.
    void UpdateProgressionTint();
    /// The world corners of the fill range: the footprint and the bottom and top bounds, in the parent's space.
    engine::Vector3 GetMinWorldPoint() const;
    engine::Vector3 GetMaxWorldPoint() const;

    /// Fills the box, fires "Idle" and starts the idle particles `IdleVfxDelay` later.
    void PlayIdle();
    /// Keeps both callbacks, fills the box and fires "Open_Result" with `jumpOn`, else "Open"; stops the idle
    /// particles.
    void PlayOpen(bool jumpOn, std::function<void()> openVfx, std::function<void()> openCallback);
    /// Runs the kept callback once and forgets it; the clips' events call these.
    void DoOpenVfx();
    void DoOpenCallback();

    void HandleAnimationEvent(const engine::AnimationEvent& animationEvent) override;

protected:
    void HandleCreated() override;
    void HandleUpdate() override;
    void HandleDestroyed() override;

private:
    void WriteFloat(const char* property, float value);
    void WriteColor(const char* property, const engine::Color& value);
    engine::Vector3 FillCorner(float sign, float bound) const;
    void StopIdleVfx();

    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _idleVfx;
    engine::Color _progressionTint{0.5f, 0.5f, 0.5f, 1.0f};
    float _topBound = 0.0f;
    float _bottomBound = 0.0f;
    float _progress = 0.0f;
    float _overlayIntensity = 0.0f;
    bool _isFilled = false;
    std::function<void()> _openVfx;
    std::function<void()> _openCallback;
    /// Bumped to cancel a pending idle particles' start.
    int _idleVfxGeneration = 0;
};

} // namespace stowly
