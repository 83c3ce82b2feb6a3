#pragma once

#include <memory>
#include <string>

#include "engine/canvas/Graphic.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

namespace engine {
class Camera;
class CanvasMaterial;
class Material;
class RenderTexture;
class SceneObject;
class Transform;
} // namespace engine

namespace stowly {

/// An interface graphic that shows a 3D object through a camera of its own, drawn into a square render target
/// while the graphic is enabled. Its material fills the picture from `BottomBound` to `TopBound` by `Progress`, dark
/// above the fill, with a coloured overlay for blinks. Main thread only.
class UI3DGiftView final : public engine::Graphic {
public:
    /// The graphic's fields, then "_camera", "_holder", "_giftObject", "_textureSize", "_cameraSize", "_topBound",
    /// "_bottomBound", "_inactiveFillColor", "_progress", "_overlayColor", "_overlayIntensity" and "_materialName" (the
    /// material file whose copy draws the view).
    static void Describe(engine::TypeBuilder<UI3DGiftView>& type);

    engine::Transform* HolderTransform() const { return _holder.Get(); }
    /// The turning object: set, or else the holder's first child.
    engine::Transform* GiftObjectTransform() const { return _giftObject.Get(); }

    // Each setter marks the material for rebuild.
    float TopBound() const { return _topBound; }
    void SetTopBound(float value);
    float BottomBound() const { return _bottomBound; }
    void SetBottomBound(float value);
    /// Clamped to 0..1.
    float Progress() const { return _progress; }
    void SetProgress(float value);
    engine::Color OverlayColor() const { return _overlayColor; }
    void SetOverlayColor(const engine::Color& value);
    float OverlayIntensity() const { return _overlayIntensity; }
    void SetOverlayIntensity(float value);

    /// The material copy that draws the view, made from the authored one on first use; setting one replaces it.
    engine::Material* GetMaterial();
    void SetMaterial(std::shared_ptr<engine::Material> material);
    /// The fill and overlay values written into `material`: "_InactiveFillColor", "_FillProgress" (bottom + (top -
    /// bottom) x progress), "_OverlayColor" and "_OverlayIntensity".
    void GetModifiedMaterial(engine::Material& material) const;
    /// The fill level that the material is given.
    float FillProgress() const { return _bottomBound + (_topBound - _bottomBound) * _progress; }

    /// The render target while enabled, else null.
    const std::shared_ptr<engine::RenderTexture>& Target() const { return _renderTexture; }

    static constexpr int DepthBits = 16;
    static constexpr int Samples = 2;

    UI3DGiftView();
    ~UI3DGiftView() override;

protected:
    void PopulateMesh(engine::VertexHelper& mesh) override;
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;
    const engine::ICanvasTexture* OwnTexture() const override;

private:
    void RebuildMaterial();
    void MoveStageOutOfCanvas();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _holder;
    engine::Ref<engine::Transform> _giftObject;
    int _textureSize = 512;     // pixels
    float _cameraSize = 512.0f; // interface units
    float _topBound = 1.0f;
    float _bottomBound = 0.0f;
    engine::Color _inactiveFillColor = engine::Color::Black();
    float _progress = 1.0f;
    engine::Color _overlayColor = engine::Color::White();
    float _overlayIntensity = 0.0f;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    std::string _materialName = "gift-view";
    std::shared_ptr<engine::Material> _material;
    std::unique_ptr<engine::CanvasMaterial> _canvasMaterial;
    /// The root that holds the camera and the gift away from every canvas, made at creation.
    engine::Ref<engine::SceneObject> _stage;
};

} // namespace stowly
