/*
 * Keeps the box's progress, tint and overlay in fields and copies them to the renderer's property
 * block. The setters store a value before writing it, and HandleCreated writes the stored values
 * again once the renderer is known, so one set earlier is not lost. HandleUpdate refreshes the
 * height range of the fill. PlayOpen stores two callbacks and fires the animator, whose events
 * come back through HandleAnimationEvent to run them. A generation counter decides whether a
 * delayed start of the idle particles still counts.
 */
#include "game/gifts/GiftBox.h"

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace stowly {
namespace {

constexpr const char* FillStartProperty = "_FillStart";
constexpr const char* FillEndProperty = "_FillEnd";
constexpr const char* FillStateProperty = "_FillState";
constexpr const char* FillColorProperty = "_FillColor";
constexpr const char* OverlayProperty = "_LerpValue";

constexpr const char* IdleTrigger = "Idle";
constexpr const char* OpenTrigger = "Open";
constexpr const char* OpenResultTrigger = "Open_Result";

constexpr const char* OpenVfxEvent = "DoOpenVfx";
constexpr const char* OpenCallbackEvent = "DoOpenCallback";

/// Runs a kept callback once: it is taken out before it runs, so that a callback that plays the box again keeps
/// its new one.
void RunOnce(std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    std::function<void()> run = std::move(callback);
    // A moved-from std::function may hold anything, so it is emptied explicitly; the check at the
    // top relies on that.
    callback = nullptr;
    run();
}

} // namespace

void GiftBox::Describe(engine::TypeBuilder<GiftBox>& type) {
    type.Field("_renderer", &GiftBox::_renderer);
    type.Field("_animator", &GiftBox::_animator);
    type.Field("_idleVfx", &GiftBox::_idleVfx);
    type.Field("_progressionTint", &GiftBox::_progressionTint);
    type.Field("_topBound", &GiftBox::_topBound);
    type.Field("_bottomBound", &GiftBox::_bottomBound);
}

void GiftBox::HandleCreated() {
    // Authored references win and only missing ones are searched for. This has to come before the
    // writes below, which do nothing without a renderer.
    if (!_renderer) {
        _renderer = GetComponentInChildren<engine::Renderer>(true);
    }
    if (!_animator) {
        _animator = GetComponent<engine::Animator>();
    }
    SetFilled(false);
    WriteFloat(FillStateProperty, _progress);
    WriteFloat(OverlayProperty, _overlayIntensity);
}

void GiftBox::HandleUpdate() {
    // The limits are world heights, so they change whenever the box or a parent moves or scales.
    // Writing them on each update keeps the fill level right during such animations.
    WriteFloat(FillStartProperty, GetMinWorldPoint().y);
    WriteFloat(FillEndProperty, GetMaxWorldPoint().y);
}

void GiftBox::HandleDestroyed() {
    StopIdleVfx();
}

// Reaching 1 does not turn the fill white by itself; that takes SetFilled or one of the play
// methods.
void GiftBox::SetProgress(float value) {
    _progress = value;
    WriteFloat(FillStateProperty, value);
}

void GiftBox::SetProgressionTint(const engine::Color& tint) {
    _progressionTint = tint;
    UpdateProgressionTint();
}

void GiftBox::SetOverlayIntensity(float value) {
    _overlayIntensity = value;
    WriteFloat(OverlayProperty, value);
}

bool GiftBox::Visible() const {
    // A box without a renderer counts as hidden.
    const engine::Renderer* renderer = _renderer.Get();
    return renderer != nullptr && renderer->Enabled();
}

void GiftBox::SetVisible(bool visible) {
    if (engine::Renderer* renderer = _renderer.Get()) {
        renderer->SetEnabled(visible);
    }
}

void GiftBox::SetFilled(bool filled) {
    _isFilled = filled;
    UpdateProgressionTint();
}

void GiftBox::UpdateProgressionTint() {
    WriteColor(FillColorProperty, _isFilled ? engine::Color::White() : _progressionTint);
}

// The sign picks the side on x and z, and the bound is a height in the box's own units. At local
// position (0, 10, 0) with scale 2, a sign of -1 and a bound of 3 give (-500, 16, -500). The box's
// own rotation is left out, so turning the box does not change the range. Without a parent, local
// space is already world space.
engine::Vector3 GiftBox::FillCorner(float sign, float bound) const {
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 position = transform.LocalPosition();
    const engine::Vector3 scale = transform.LocalScale();
    const engine::Vector3 local{position.x + sign * scale.x * HalfSize, position.y + bound * scale.y,
                                position.z + sign * scale.z * HalfSize};
    const engine::Transform* parent = transform.Parent();
    return parent != nullptr ? parent->TransformPoint(local) : local;
}

engine::Vector3 GiftBox::GetMinWorldPoint() const {
    return FillCorner(-1.0f, _bottomBound);
}

engine::Vector3 GiftBox::GetMaxWorldPoint() const {
    return FillCorner(1.0f, _topBound);
}

void GiftBox::PlayIdle() {
    SetFilled(true);
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(IdleTrigger);
    }
    engine::ParticleSystem* idleVfx = _idleVfx.Get();
    if (idleVfx == nullptr) {
        return;
    }
    // The delayed start runs only if its number is still current. From 0, PlayIdle makes it 1 and
    // the delay keeps 1; a PlayOpen within the 0.1 s makes it 2, so the particles do not start
    // over the opening. A second PlayIdle likewise replaces the first one's start.
    const int generation = ++_idleVfxGeneration;
    engine::Ref<engine::ParticleSystem> system = idleVfx;
    engine::Ref<GiftBox> self = this;
    engine::Tweens::Delay(*idleVfx, IdleVfxDelay, [system, self, generation] {
        if (self && system && self->_idleVfxGeneration == generation) {
            system->Play();
        }
    });
}

void GiftBox::PlayOpen(bool jumpOn, std::function<void()> openVfx, std::function<void()> openCallback) {
    // Both callbacks are in place before the trigger fires, so the clip's events find the new
    // ones. Callbacks still waiting from an earlier call are replaced without being run.
    _openVfx = std::move(openVfx);
    _openCallback = std::move(openCallback);
    SetFilled(true);
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger(jumpOn ? OpenResultTrigger : OpenTrigger);
    }
    StopIdleVfx();
}

void GiftBox::DoOpenVfx() {
    RunOnce(_openVfx);
}

void GiftBox::DoOpenCallback() {
    RunOnce(_openCallback);
}

void GiftBox::HandleAnimationEvent(const engine::AnimationEvent& animationEvent) {
    // The names must match those authored in the clips exactly; an event with another name is
    // ignored.
    if (animationEvent.functionName == OpenVfxEvent) {
        DoOpenVfx();
    } else if (animationEvent.functionName == OpenCallbackEvent) {
        DoOpenCallback();
    }
}

void GiftBox::StopIdleVfx() {
    // Stopping the particles does not reach a start that is still waiting out its delay, so the
    // counter is raised as well.
    ++_idleVfxGeneration;
    if (engine::ParticleSystem* idleVfx = _idleVfx.Get()) {
        idleVfx->Stop();
    }
}

void GiftBox::WriteFloat(const char* property, float value) {
    engine::Renderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    // The block is read, changed in one property and set again, so that the other values this
    // class keeps in it survive the write.
    engine::MaterialPropertyBlock block = renderer->GetPropertyBlock();
    block.SetFloat(property, value);
    renderer->SetPropertyBlock(block);
}

void GiftBox::WriteColor(const char* property, const engine::Color& value) {
    engine::Renderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    engine::MaterialPropertyBlock block = renderer->GetPropertyBlock();
    block.SetColor(property, value);
    renderer->SetPropertyBlock(block);
}

} // namespace stowly
