#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "toolkit/singletons/Singleton.h"

namespace engine {
template <class T>
class TypeBuilder;
class Camera;
} // namespace engine

namespace quillora {

/// Fits a camera to the screen against a portrait reference (1080 x 1920 by default): a perspective camera keeps its
/// horizontal field of view on screens narrower than the reference, an orthographic camera keeps the reference's
/// visible width on screens wider than it. Both are applied when the component is created; call them again after
/// the screen changed size.
class GameCamera final : public Singleton<GameCamera> {
public:
    static void Describe(engine::TypeBuilder<GameCamera>& type);

    /// Raised with the vertical field of view just applied, in degrees.
    engine::Event<float> FovChanged;
    /// Raised with the orthographic size just applied, in world units.
    engine::Event<float> OrthographicSizeChanged;

    /// The adapted camera: the one on the same object (added at creation when missing).
    engine::Camera* Camera() const;
    /// Reference width over reference height.
    float ReferenceScreenAspect() const { return _referenceWidth / _referenceHeight; }
    float ReferenceScreenSize() const { return ReferenceScreenAspect(); }

    /// On a screen no wider than the reference, sets the vertical field of view that shows `_horizontalFov` across
    /// the camera's aspect and raises `FovChanged`; on a wider screen changes nothing and raises nothing.
    void ApplyFov();
    /// Sets the orthographic size `CalculateOrthographicSize(_orthographicSize)` and raises `OrthographicSizeChanged`.
    void ApplySize();
    /// `baseSize` shrunk on screens wider than the reference so that the visible width stays the reference's;
    /// `baseSize` itself on narrower ones.
    float CalculateOrthographicSize(float baseSize) const;
    /// The vertical angle (degrees) that shows `hFov` degrees across a view of `aspect` (width over height).
    static float CalculateVerticalFov(float hFov, float aspect);
    /// The horizontal angle (degrees) shown across a view of `aspect` with a vertical angle of `vFov` degrees.
    static float CalculateHorizontalFov(float vFov, float aspect);
    /// Takes the horizontal angle to keep from the camera's current field of view and aspect.
    void RecalculateHorizontalFov();

    static constexpr float DefaultReferenceWidth = 1080.0f;
    static constexpr float DefaultReferenceHeight = 1920.0f;
    static constexpr float DefaultHorizontalFov = 35.9834f;
    static constexpr float DefaultOrthographicSize = 960.0f;

protected:
    void HandleCreated() override;

private:
    static float ScreenAspect();

    engine::Ref<engine::Camera> _camera;
    float _referenceWidth = DefaultReferenceWidth;
    float _referenceHeight = DefaultReferenceHeight;
    float _horizontalFov = DefaultHorizontalFov;
    float _orthographicSize = DefaultOrthographicSize;
};

} // namespace quillora
