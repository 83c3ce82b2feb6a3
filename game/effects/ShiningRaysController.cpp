/*
 * Drives the rays and the spots with two endless coroutines that start on enable and are stopped
 * through their handles on disable. One turns the rays a little each frame; the other moves both
 * spots through a chain of randomly drawn scales. Both look their images up again after each wait,
 * so a missing image only leaves out its own part. Speed and scale range are read while they run:
 * a new speed counts from the next frame, a new range from the next pulse.
 */
#include "game/effects/ShiningRaysController.h"

#include "engine/async/Routines.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/images/RaysImage.h"

namespace stowly {

namespace {

// Both bounds must stay above zero: `Blink` divides by the drawn duration, and a zero one would
// pass over its inner loop, which holds its only wait.
constexpr float MinBlinkSeconds = 0.1f;
constexpr float MaxBlinkSeconds = 0.3f;

engine::Color ColorOf(const engine::Graphic* graphic) {
    return graphic != nullptr ? graphic->GetColor() : engine::Color::White();
}

void SetColorOf(engine::Graphic* graphic, const engine::Color& color) {
    if (graphic != nullptr) {
        graphic->SetColor(color);
    }
}

void SetUniformScale(engine::Graphic* image, float scale) {
    if (image != nullptr) {
        image->GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

} // namespace

void ShiningRaysController::Describe(engine::TypeBuilder<ShiningRaysController>& type) {
    type.Field("_raysImage", &ShiningRaysController::_raysImage);
    type.Field("_backgroundSpot", &ShiningRaysController::_backgroundSpot);
    type.Field("_foregroundSpot", &ShiningRaysController::_foregroundSpot);
    type.Field("_spotMinScale", &ShiningRaysController::_spotMinScale);
    type.Field("_spotMaxScale", &ShiningRaysController::_spotMaxScale);
    type.Field("_raysRotationSpeed", &ShiningRaysController::_raysRotationSpeed);
    type.Field("_raysOnTop", &ShiningRaysController::_raysOnTop);
}

engine::Color ShiningRaysController::RaysColor() const {
    return ColorOf(_raysImage.Get());
}
void ShiningRaysController::SetRaysColor(const engine::Color& color) {
    SetColorOf(_raysImage.Get(), color);
}
engine::Color ShiningRaysController::BackgroundSpotColor() const {
    return ColorOf(_backgroundSpot.Get());
}
void ShiningRaysController::SetBackgroundSpotColor(const engine::Color& color) {
    SetColorOf(_backgroundSpot.Get(), color);
}
engine::Color ShiningRaysController::ForegroundSpotColor() const {
    return ColorOf(_foregroundSpot.Get());
}
void ShiningRaysController::SetForegroundSpotColor(const engine::Color& color) {
    SetColorOf(_foregroundSpot.Get(), color);
}

void ShiningRaysController::HandleEnabled() {
    if (quillora::ui::RaysImage* rays = _raysImage.Get()) {
        if (_raysOnTop) {
            rays->GetSceneObject().SetAsLastSibling();
        } else {
            rays->GetSceneObject().SetAsFirstSibling();
        }
    }
    _rotation = engine::Routines::Start(*this, Rotate());
    _blinking = engine::Routines::Start(*this, Blink());
}

void ShiningRaysController::HandleDisabled() {
    engine::Routines::Stop(_rotation);
    engine::Routines::Stop(_blinking);
}

engine::Routine ShiningRaysController::Rotate() {
    while (true) {
        if (quillora::ui::RaysImage* rays = _raysImage.Get()) {
            engine::Transform& transform = rays->GetTransform();
            // Scaling by the frame time keeps the speed independent of the frame rate: 30 degrees
            // per second over a 0.02 s frame turns the rays by 0.6 degrees.
            const engine::Quaternion turn = engine::Quaternion::AngleAxis(
                _raysRotationSpeed * engine::Time::UnscaledDeltaTime(), engine::Vector3(0.0f, 0.0f, 1.0f));
            transform.SetLocalRotation(transform.LocalRotation() * turn);
        }
        // Waits even when there are no rays; inside the `if`, a missing image would make this loop
        // spin without ever giving the frame back.
        co_await engine::Routines::NextFrame();
    }
}

engine::Routine ShiningRaysController::Blink() {
    while (true) {
        const float target = engine::Random::Range(_spotMinScale, _spotMaxScale);
        const float duration = engine::Random::Range(MinBlinkSeconds, MaxBlinkSeconds);
        engine::Graphic* background = _backgroundSpot.Get();
        // Each pulse starts from the scale the background has now, so pulses join without a jump.
        // The foreground takes the background's value; without a background every pulse starts
        // from 1.
        const float from = background != nullptr ? background->GetTransform().LocalScale().x : 1.0f;
        for (float elapsed = 0.0f; elapsed < duration;) {
            co_await engine::Routines::NextFrame();
            elapsed += engine::Time::UnscaledDeltaTime();
            // The last frame tends to run past the duration, so the clamp ends the pulse exactly
            // on its target. From 1.0 to 1.04 over 0.2 s, 0.05 s gives t = 0.25 and scale 1.01;
            // 0.21 s would give t = 1.05 and is held at 1.
            const float t = std::min(elapsed / duration, 1.0f);
            const float scale = from + (target - from) * t;
            SetUniformScale(_backgroundSpot.Get(), scale);
            SetUniformScale(_foregroundSpot.Get(), scale);
        }
    }
}

} // namespace stowly
