#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/canvas/ICanvasCamera.h"
#include "engine/core/Event.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Ray.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class RenderTexture;

/// What a camera does to its target before drawing.
enum class CameraClearFlags : std::uint8_t {
    Skybox,     ///< colour and depth, to the background colour (the game has no sky box)
    SolidColor, ///< colour and depth, to the background colour
    Depth,      ///< depth only: draws over what cameras of a lower depth drew
    Nothing,    ///< nothing
};
void DescribeEnum(EnumBuilder<CameraClearFlags>& values);

/// Draws the layers in its culling mask, as seen from its object (looking along the object's forward axis, up its up
/// axis), into its viewport of the screen or of a target texture. Every enabled camera draws once in each drawn
/// frame, in order of `Depth` (then of enabling). Screen points are pixels from the bottom left of the target;
/// viewport points run from 0 to 1 across the camera's viewport; the z of both is a distance in world units in front
/// of the camera.
class Camera final : public Component, public ICanvasCamera {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera, in drawing order, whose object is tagged "MainCamera"; null when there is none.
    static Camera* Main();
    /// The enabled cameras in drawing order. Valid until a camera is enabled or disabled.
    static std::span<Camera* const> AllCameras();

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the viewport's height in world units, for orthographic cameras.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    /// The full vertical angle in degrees, for perspective cameras.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }

    /// Bits of the layers drawn (`Layers::Bit`).
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    /// Cameras draw in increasing depth; a later one draws over an earlier one.
    float Depth() const { return _depth; }
    void SetDepth(float depth);
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    /// As authored (sRGB-encoded).
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    /// The viewport as fractions of the target, from the bottom left; (0, 0, 1, 1) is all of it.
    engine::Rect GetRect() const { return _rect; }
    void SetRect(const engine::Rect& rect) { _rect = rect; }

    /// Where it draws; null is the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _targetTexture = std::move(target); }

    /// The viewport in pixels of the target.
    engine::Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    /// Width over height of the viewport.
    float Aspect() const;

    /// World to the camera's view space (left-handed, looking down +Z), ignoring the object's scale.
    Matrix4x4 WorldToCameraMatrix() const;
    /// View space to GL clip space.
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const override;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    /// The ray from the near plane through the screen point (parallel rays for orthographic cameras).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // What interface canvases shown through this camera ask of it (see `ICanvasCamera`) ---------------------------
    const Lifetime& CameraLifetime() const override { return GetLifetime(); }
    Vector3 CameraPosition() const override;
    Quaternion CameraRotation() const override;
    /// Half the visible height at `distance` in front: the orthographic size, or the perspective frustum's.
    float HalfHeightAt(float distance) const override;
    Matrix4x4 WorldToClip() const override;
    Ray ScreenPointToRay(const Vector2& screenPoint) const override;

    /// Draws this camera now into its target, outside the frame's order (a photo). Needs the render device.
    void Render();

    /// Raised just before the camera draws, and just after it drew (with the target still bound).
    Event<Camera&> PreRender;
    Event<Camera&> PostRender;

    static constexpr const char* MainCameraTag = "MainCamera";

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    engine::Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> _targetTexture;
};

} // namespace engine
