/*
 * Launches particles that burst from a point, wait their turn and fly to a target, then go back to
 * a pool. Play starts each flight as an independent sequence under the particle's own id and
 * returns a separate short pause under this component's id, so stopping the returned sequence
 * leaves the stars flying. GetParticle and ReturnParticle bracket each flight, and Play sets
 * position, rotation and scale anew, so a reused particle keeps nothing of its last flight.
 */
#include "game/maps/home/buttons/MapProgressBarVfx.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/animation/UiMotionExtensions.h"

namespace stowly::home {

namespace {

constexpr float ReturnedPause = 0.1f;
constexpr float BurstSeconds = 0.2f;
constexpr float FlySeconds = 0.7f;
constexpr float MaxTilt = 10.0f;
constexpr float SpinSeconds = 1.0f;
constexpr float StartScaleMin = 1.6f;
constexpr float StartScaleMax = 2.0f;
constexpr float EndScale = 0.5f;
constexpr float FullTurn = 360.0f;

} // namespace

void MapProgressBarVfx::Describe(engine::TypeBuilder<MapProgressBarVfx>& type) {
    type.Field("_vfxParticleTemplate", &MapProgressBarVfx::_vfxParticleTemplate);
    type.Field("_radiusMin", &MapProgressBarVfx::_radiusMin);
    type.Field("_radiusMax", &MapProgressBarVfx::_radiusMax);
}

engine::Sequence MapProgressBarVfx::Play(int count, const engine::Vector3& spawnPosition,
                                         const engine::Vector3& targetPosition,
                                         std::function<void()> completionCallback) {
    return Play(count, spawnPosition, targetPosition, GetTransform(), std::move(completionCallback));
}

engine::Sequence MapProgressBarVfx::Play(int count, const engine::Vector3& spawnPosition,
                                         const engine::Vector3& targetPosition, engine::Transform& particlesParent,
                                         std::function<void()> completionCallback) {
    engine::Sequence result = engine::Tweens::CreateSequence(*this);
    result.SetUnscaled(true).SetId(engine::TweenId(this));
    if (count <= 0) {
        return result;
    }
    engine::Ref<MapProgressBarVfx> self(*this);
    for (int i = 0; i < count; ++i) {
        engine::SceneObject* particle = GetParticle(particlesParent);
        // With no particle to be had, the loop ends and the stars already launched carry on.
        if (particle == nullptr) {
            break;
        }
        engine::Transform& transform = particle->GetTransform();
        transform.SetLocalPosition(spawnPosition);
        transform.SetLocalRotation(
            engine::Quaternion::AngleAxis(engine::Random::Range(0.0f, FullTurn), engine::Vector3::Up()));
        if (particle->ChildCount() > 0) {
            particle->Child(0).GetTransform().SetLocalRotation(
                engine::Quaternion::AngleAxis(engine::Random::Range(-MaxTilt, MaxTilt), engine::Vector3::Forward()));
        }
        const float r = engine::Random::Range(_radiusMin, _radiusMax);
        // The burst point lies on a ring around the spawn point: r = 250 with a of a quarter turn
        // gives the offset (250, 0).
        const float a = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // The wait grows with the index, which turns a simultaneous burst into a stream: star 3
        // waits 0.18 seconds. The last of 10 waits 0.54 and lands after 0.2 + 0.54 + 0.7 = 1.44.
        const float delay = static_cast<float>(i) * Delay;
        const engine::TweenId id(particle);
        engine::Ref<engine::SceneObject> ref(*particle);
        const bool last = i == count - 1;
        engine::Sequence flight = engine::Tweens::CreateSequence(*particle);
        flight
            .Append(
                engine::TransformTweens::LocalMove(
                    transform, spawnPosition + engine::Vector3(r * std::sin(a), r * std::cos(a), 0.0f), BurstSeconds)
                    .SetEase(engine::Ease::OutExpo))
            .AppendInterval(delay)
            .Append(quillora::UiMotionExtensions::AnimateFlyTo(transform, targetPosition, FlySeconds,
                                                               r * std::sin(a) > 0.0f ? -1.0f : 1.0f)
                        .SetEase(engine::Ease::InOutQuad))
            .AppendCallback([self, ref, last, completionCallback] {
                if (self && ref) {
                    self->ReturnParticle(*ref.Get());
                }
                if (last && completionCallback) {
                    completionCallback();
                }
            });
        flight.SetUnscaled(true).SetId(id);
        const engine::Quaternion baseRotation = transform.LocalRotation();
        // The getter and the setter are separate lambdas, so the angle lives in a shared float
        // that both can reach.
        auto spin = std::make_shared<float>(0.0f);
        engine::Tweens::To(
            *particle, [spin] { return *spin; },
            [spin, ref, baseRotation](float angle) {
                *spin = angle;
                if (ref) {
                    // The turn is applied on top of the random starting rotation and not to the
                    // previous frame's result, so it does not build up. Linear easing over a full
                    // 360 degrees makes the endless loop join without a jump.
                    ref->GetTransform().SetLocalRotation(baseRotation *
                                                         engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()));
                }
            },
            FullTurn, SpinSeconds)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetUnscaled(true)
            .SetId(id);
        const float scale = engine::Random::Range(StartScaleMin, StartScaleMax);
        transform.SetLocalScale(engine::Vector3(scale, scale, scale));
        engine::TransformTweens::Scale(transform, EndScale, FlySeconds)
            .SetEase(engine::Ease::InSine)
            .SetDelay(delay + BurstSeconds)
            .SetUnscaled(true)
            .SetId(id);
    }
    result.AppendInterval(ReturnedPause);
    return result;
}

engine::SceneObject* MapProgressBarVfx::GetParticle(engine::Transform& parent) {
    // Pooled objects can be destroyed from outside while idle, so dead references are dropped
    // until a live one turns up; only an empty pool leads to a new instance.
    while (!_particles.empty()) {
        engine::Ref<engine::SceneObject> pooled = _particles.back();
        _particles.pop_back();
        if (pooled) {
            pooled->SetActive(true);
            pooled->SetParent(&parent.GetSceneObject(), false);
            return pooled.Get();
        }
    }
    const std::shared_ptr<const engine::Template> source = _vfxParticleTemplate.Load();
    if (source == nullptr) {
        return nullptr;
    }
    return &source->Instantiate(&parent.GetSceneObject());
}

void MapProgressBarVfx::ReturnParticle(engine::SceneObject& particle) {
    // The spin loops without end, so it has to be killed here or it would keep turning an idle
    // particle.
    engine::Tweens::Kill(engine::TweenId(&particle));
    // Above the pool's limit the particle is destroyed: with 20 idle ones, the next to land is not
    // kept.
    if (_particles.size() >= Capacity) {
        engine::SceneObject::Destroy(particle);
        return;
    }
    particle.SetActive(false);
    _particles.emplace_back(particle);
}

void MapProgressBarVfx::HandleDestroyed() {
    engine::Tweens::Kill(engine::TweenId(this));
    for (const engine::Ref<engine::SceneObject>& particle : _particles) {
        if (particle) {
            engine::Tweens::Kill(engine::TweenId(particle.Get()));
        }
    }
}

} // namespace stowly::home
