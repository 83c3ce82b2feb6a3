/*
 * Draws a 3D object as an interface picture: a camera renders it into a temporary texture, and a
 * quad over the graphic's rectangle shows that texture with a material doing the fill and overlay.
 * Creation moves the camera and the holder to a root outside the canvas. Enabling takes the
 * texture, starts the camera and makes the material copy; disabling lets go of all three, and
 * destruction removes the root. The setters keep their values in fields and write them into the
 * material when there is one, so values set while disabled appear at the next enabling.
 */
#include "game/gifts/UI3DGiftView.h"

#include <algorithm>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/canvas/CanvasMaterial.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace stowly {
namespace {

constexpr float HalfOf = 0.5f;
/// Where the stages of gift views stand, apart from the world and from each other, so that one view's camera never
/// sees another's gift.
const engine::Vector3 FirstStagePosition{0.0f, -10000.0f, 0.0f};
const engine::Vector3 StageSpacing{100.0f, 0.0f, 0.0f};
// Only counts up, so a place is not reused after its view has gone; the first three stages stand
// at x 0, 100 and 200.
int stagesMade = 0;

} // namespace

// Defined here because the header only declares CanvasMaterial, and the unique_ptr to it needs the
// full type to delete it.
UI3DGiftView::UI3DGiftView() = default;
UI3DGiftView::~UI3DGiftView() = default;

void UI3DGiftView::Describe(engine::TypeBuilder<UI3DGiftView>& type) {
    type.Base<engine::Graphic>();
    type.Field("_camera", &UI3DGiftView::_camera);
    type.Field("_holder", &UI3DGiftView::_holder);
    type.Field("_giftObject", &UI3DGiftView::_giftObject);
    type.Field("_textureSize", &UI3DGiftView::_textureSize);
    type.Field("_cameraSize", &UI3DGiftView::_cameraSize);
    type.Field("_topBound", &UI3DGiftView::_topBound);
    type.Field("_bottomBound", &UI3DGiftView::_bottomBound);
    type.Field("_inactiveFillColor", &UI3DGiftView::_inactiveFillColor);
    type.Field("_progress", &UI3DGiftView::_progress);
    type.Field("_overlayColor", &UI3DGiftView::_overlayColor);
    type.Field("_overlayIntensity", &UI3DGiftView::_overlayIntensity);
    type.Field("_materialName", &UI3DGiftView::_materialName);
}

void UI3DGiftView::SetTopBound(float value) {
    _topBound = value;
    RebuildMaterial();
}

void UI3DGiftView::SetBottomBound(float value) {
    _bottomBound = value;
    RebuildMaterial();
}

void UI3DGiftView::SetProgress(float value) {
    _progress = std::clamp(value, 0.0f, 1.0f);
    RebuildMaterial();
}

void UI3DGiftView::SetOverlayColor(const engine::Color& value) {
    _overlayColor = value;
    RebuildMaterial();
}

void UI3DGiftView::SetOverlayIntensity(float value) {
    _overlayIntensity = value;
    RebuildMaterial();
}

engine::Material* UI3DGiftView::GetMaterial() {
    if (_material == nullptr) {
        std::shared_ptr<engine::Material> authored = engine::Material::Load(_materialName);
        // The view works on a clone, so that its fill and overlay values are not written into the
        // authored material.
        SetMaterial(authored->Clone());
    }
    return _material.get();
}

// Null leaves the graphic without a material until GetMaterial makes a new copy. A given material
// is not cloned: the view writes its own values into it.
void UI3DGiftView::SetMaterial(std::shared_ptr<engine::Material> material) {
    _material = std::move(material);
    // The adapter that the canvas holds goes only after the graphic points at its successor.
    std::unique_ptr<engine::CanvasMaterial> previous = std::move(_canvasMaterial);
    if (_material != nullptr) {
        _canvasMaterial = std::make_unique<engine::CanvasMaterial>(_material);
    }
    Graphic::SetMaterial(_canvasMaterial.get());
    RebuildMaterial();
}

void UI3DGiftView::GetModifiedMaterial(engine::Material& material) const {
    material.SetColor("_InactiveFillColor", _inactiveFillColor);
    // Bounds of 0.2 and 0.8 with a progress of 0.25 give a level of 0.35.
    material.SetFloat("_FillProgress", FillProgress());
    material.SetColor("_OverlayColor", _overlayColor);
    material.SetFloat("_OverlayIntensity", _overlayIntensity);
}

void UI3DGiftView::RebuildMaterial() {
    if (_material != nullptr) {
        GetModifiedMaterial(*_material);
    }
    SetMaterialDirty();
}

void UI3DGiftView::PopulateMesh(engine::VertexHelper& mesh) {
    const engine::Rect r = GetRectTransform().GetRect();
    const engine::Color32 color(_color);
    // Texture corners match the rectangle's corners, from the lower left clockwise, so the picture
    // stretches with the rectangle.
    mesh.AddQuad(engine::UIVertex{{r.XMin(), r.YMin(), 0.0f}, color, {0.0f, 0.0f}},
                 engine::UIVertex{{r.XMin(), r.YMax(), 0.0f}, color, {0.0f, 1.0f}},
                 engine::UIVertex{{r.XMax(), r.YMax(), 0.0f}, color, {1.0f, 1.0f}},
                 engine::UIVertex{{r.XMax(), r.YMin(), 0.0f}, color, {1.0f, 0.0f}});
}

void UI3DGiftView::HandleCreated() {
    Graphic::HandleCreated();
    MoveStageOutOfCanvas();
}

// A canvas draws the renderers below it itself, in its own order; the gift must be drawn by its camera alone, so the
// camera and the holder move under a root of their own, keeping their local poses, and go with the view.
void UI3DGiftView::MoveStageOutOfCanvas() {
    engine::Scene* scene = GetSceneObject().GetScene();
    if (scene == nullptr || (!_camera && !_holder)) {
        return;
    }
    engine::SceneObject& stage = scene->CreateObject(std::string(GetSceneObject().Name()) + " Stage");
    stage.GetTransform().SetPosition(FirstStagePosition + StageSpacing * static_cast<float>(stagesMade++));
    for (engine::SceneObject* part :
         {_camera ? &_camera->GetSceneObject() : nullptr, _holder ? &_holder->GetSceneObject() : nullptr}) {
        if (part != nullptr) {
            part->SetParent(&stage, false);
        }
    }
    _stage = &stage;
}

void UI3DGiftView::HandleDestroyed() {
    // The stage isn't a child of the view and wouldn't go with it.
    if (engine::SceneObject* stage = _stage.Get()) {
        engine::SceneObject::Destroy(*stage);
    }
}

void UI3DGiftView::HandleEnabled() {
    Graphic::HandleEnabled();
    // While no object to turn is set, one is looked for at each enabling, so a child added later
    // can still be found.
    if (!_giftObject && _holder && _holder->GetSceneObject().ChildCount() > 0) {
        _giftObject = &_holder->GetSceneObject().Child(0).GetTransform();
    }
    _renderTexture = engine::RenderTexture::GetTemporary(_textureSize, _textureSize, DepthBits, Samples);
    if (engine::Camera* camera = _camera.Get()) {
        camera->SetTargetTexture(_renderTexture);
        camera->GetSceneObject().SetActive(true);
        // An orthographic size is half the visible height: a camera size of 512 with a local scale
        // of 0.01 gives 2.56.
        camera->SetOrthographicSize(_cameraSize * HalfOf * camera->GetTransform().LocalScale().x);
    }
    // Called for its effect, as disabling drops the material; the view doesn't keep one given to
    // SetMaterial through a disabling either.
    GetMaterial();
    SetMaterialDirty();
}

void UI3DGiftView::HandleDisabled() {
    if (engine::Camera* camera = _camera.Get()) {
        // The camera lets go of the texture before it is released, so it doesn't draw into one the
        // view has given back.
        camera->SetTargetTexture(nullptr);
        camera->GetSceneObject().SetActive(false);
    }
    engine::RenderTexture::ReleaseTemporary(std::move(_renderTexture));
    _renderTexture = nullptr;
    _material = nullptr;
    // The graphic must stop pointing at the adapter before the next line destroys it.
    Graphic::SetMaterial(nullptr);
    _canvasMaterial = nullptr;
    Graphic::HandleDisabled();
}

const engine::ICanvasTexture* UI3DGiftView::OwnTexture() const {
    return _renderTexture.get();
}

} // namespace stowly
