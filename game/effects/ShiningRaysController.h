#pragma once

#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
class Routine;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class RaysImage;
}

namespace stowly {

/// Rays that turn behind a rewarded thing and two light spots that breathe, both on real time while the controller
/// is enabled. Disabling stops them where they are.
class ShiningRaysController final : public engine::Component {
public:
    /// Stored as "_raysImage", "_backgroundSpot", "_foregroundSpot", "_spotMinScale", "_spotMaxScale",
    /// "_raysRotationSpeed" (degrees per second) and "_raysOnTop".
    static void Describe(engine::TypeBuilder<ShiningRaysController>& type);

    quillora::ui::RaysImage* RaysImage() const { return _raysImage.Get(); }
    /// Colours of the rays and spots; white for a missing image, whose writes are ignored.
    engine::Color RaysColor() const;
    void SetRaysColor(const engine::Color& color);
    engine::Color BackgroundSpotColor() const;
    void SetBackgroundSpotColor(const engine::Color& color);
    engine::Color ForegroundSpotColor() const;
    void SetForegroundSpotColor(const engine::Color& color);
    float SpotMinScale() const { return _spotMinScale; }
    void SetSpotMinScale(float scale) { _spotMinScale = scale; }
    float SpotMaxScale() const { return _spotMaxScale; }
    void SetSpotMaxScale(float scale) { _spotMaxScale = scale; }
    float RaysRotationSpeed() const { return _raysRotationSpeed; }
    void SetRaysRotationSpeed(float degreesPerSecond) { _raysRotationSpeed = degreesPerSecond; }

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    engine::Routine Rotate();
    engine::Routine Blink();

    engine::Ref<quillora::ui::RaysImage> _raysImage;
    engine::Ref<engine::Graphic> _backgroundSpot;
    engine::Ref<engine::Graphic> _foregroundSpot;
    float _spotMinScale = 0.95f;
    float _spotMaxScale = 1.05f;
    float _raysRotationSpeed = 30.0f;
    bool _raysOnTop = false;
    engine::RoutineHandle _rotation;
    engine::RoutineHandle _blinking;
};

} // namespace stowly
