#include "game/items/places/StuffHint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture2D.h"
#include "engine/render/sprites/Bitmap.h"
#include "engine/render/sprites/SvgRasterizer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/cameras/RoomCamera.h"
#include "game/items/Stuff.h"
#include "game/items/grid/SnapResult.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/IShelf.h"
#include "game/level/Level.h"

namespace stowly {

namespace {
constexpr std::string_view ArrowPicture = "sprites/effects/hint-arrow.svg";
constexpr int ArrowPixelHeight = 64;
constexpr float ArrowTiling = 1.22f;       // arrows per world unit of line
constexpr float TileEpsilon = 0.001f;      // world units of change worth rebuilding the ribbon for
constexpr float DepthPastNearPlane = 0.5f; // world units between the near plane and the ribbon
/// The arrow tile, drawn once from its picture and shared by every hint; null (and a warning, once) when the picture
/// can't be read, and the line then draws plain.
std::shared_ptr<engine::Texture2D> ArrowTexture() {
    static const std::shared_ptr<engine::Texture2D> texture = []() -> std::shared_ptr<engine::Texture2D> {
        const std::optional<std::string> svg = engine::Assets::ReadText(ArrowPicture);
        if (!svg) {
            engine::Log::Warning("{}: no such picture; hints draw without arrows", ArrowPicture);
            return nullptr;
        }
        const engine::Bitmap picture = engine::SvgRasterizer::RasterizeToHeight(*svg, ArrowPixelHeight);
        auto tile = std::make_shared<engine::Texture2D>(picture.Width(), picture.Height());
        std::copy(picture.Pixels().begin(), picture.Pixels().end(), tile->Pixels().begin());
        tile->SetWrap(engine::WrapMode::Repeat);
        tile->Apply();
        return tile;
    }();
    return texture;
}

} // namespace

void StuffHint::Describe(engine::TypeBuilder<StuffHint>& type) {
    type.Base<quillora::ComponentModule<engine::LineRenderer>>();
    type.Field("hintMark", &StuffHint::hintMark);
    type.Field("animationSpeed", &StuffHint::animationSpeed);
    type.Field("curvePoints", &StuffHint::curvePoints);
    type.Field("curveHeight", &StuffHint::curveHeight);
}

void StuffHint::ShowHint(Stuff& stuff, AbstractTargetPlace& shelf, const SnapResult* snapping,
                         engine::Component* shelfRoomButton) {
    _hintShelf = engine::Ref<AbstractTargetPlace>(&shelf);
    _hintLocalPosition = engine::Vector3::Zero();
    const bool placeIsAnItem = shelf.GetComponent<Stuff>() != nullptr;
    if (snapping != nullptr && !placeIsAnItem && snapping->shelf) {
        _hintLocalPosition = snapping->shelf->GetTransform().InverseTransformPoint(snapping->positionForHint);
        // The point is kept in the space of the shelf that produced it, which may differ from the place.
        _hintShelf = engine::Ref<AbstractTargetPlace>(
            snapping->shelf->GetTransform().GetSceneObject().GetComponent<AbstractTargetPlace>());
        if (!_hintShelf) {
            _hintShelf = engine::Ref<AbstractTargetPlace>(&shelf);
            _hintLocalPosition = shelf.GetTransform().InverseTransformPoint(snapping->positionForHint);
        }
    }
    _roomButton = engine::Ref<engine::Component>(shelfRoomButton);
    _stuff = engine::Ref<Stuff>(&stuff);
    _shelf = engine::Ref<AbstractTargetPlace>(&shelf);
    _shelfCollider = engine::Ref<engine::Collider>(shelf.GetComponent<engine::Collider>());
    stuff.SetHintIsShownRightNow(true);
    if (engine::LineRenderer* line = Line()) {
        if (const std::shared_ptr<engine::Texture2D> arrows = ArrowTexture()) {
            engine::MaterialPropertyBlock block = line->GetPropertyBlock();
            block.SetTexture("_MainTex", arrows);
            line->SetPropertyBlock(block);
        }
    }
}

void StuffHint::DestroyHint() {
    if (Stuff* stuff = _stuff.Get()) {
        stuff->SetHintIsShownRightNow(false);
    }
    if (engine::SceneObject* mark = hintMark.Get()) {
        engine::SceneObject::Destroy(*mark);
    }
    engine::SceneObject::Destroy(GetSceneObject());
}

void StuffHint::HandleUpdate() {
    engine::LineRenderer* line = Line();
    if (line == nullptr) {
        return;
    }
    Stuff* stuff = _stuff.Get();
    AbstractTargetPlace* place = _shelf.Get();
    if (stuff != nullptr) {
        const std::shared_ptr<SnapResult>& snap = stuff->CurrentSnap();
        const bool onHintPlace = place != nullptr && snap != nullptr && snap->shelf &&
                                 &snap->shelf->GetTransform() == &place->GetTransform();
        _lineShown = !onHintPlace && stuff->GetSceneObject().ActiveInHierarchy();
        if (stuff->IsOnValidPlace() && !stuff->IsDragged()) {
            DestroyHint();
            return;
        }
    }
    if (stuff == nullptr || place == nullptr || !_hintShelf || !_lineShown) {
        line->SetPositions({});
        return;
    }
    Redraw(*line);
}

engine::Vector3 StuffHint::TargetPoint() const {
    const engine::Transform& hintTransform = _hintShelf->GetTransform();
    engine::Vector3 target = _hintLocalPosition != engine::Vector3::Zero()
                                 ? hintTransform.TransformPoint(_hintLocalPosition)
                                 : hintTransform.Position();
    if (_roomButton && !_shelf->GetSceneObject().ActiveInHierarchy()) {
        target = _roomButton->GetTransform().Position();
    }
    return target;
}

engine::Plane StuffHint::CameraPlane() const {
    const engine::Camera* camera = nullptr;
    if (Level* level = Level::Current()) {
        if (const RoomCamera* roomCamera = level->GetRoomCamera()) {
            camera = roomCamera->RealCamera();
        }
    }
    if (camera == nullptr) {
        // Without a level the hint lives on the home map, whose camera is the main one.
        camera = engine::Camera::Main();
    }
    if (camera == nullptr) {
        return _nullPlane;
    }
    // The camera's own plane lies before its near plane, where the ribbon would be clipped away; a plane parallel to
    // it just past the near plane shows the same curve to an orthographic camera, in front of the room.
    const engine::Transform& view = camera->GetTransform();
    return engine::Plane(view.Forward(),
                         view.Position() + view.Forward() * (camera->NearClipPlane() + DepthPastNearPlane));
}

void StuffHint::Redraw(engine::LineRenderer& line) {
    const engine::Plane plane = CameraPlane();
    // The ribbon lies across its object's up axis: turn that axis to the camera so the arrows face the player.
    GetTransform().SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::Up(), -plane.Normal()));
    const engine::Vector3 start = plane.ClosestPointOnPlane(_stuff->GetVisibleBounds().Center());
    const engine::Vector3 rawTarget = TargetPoint();
    const engine::Vector3 target = plane.ClosestPointOnPlane(rawTarget);
    const engine::Vector3 middle = plane.ClosestPointOnPlane((_stuff->GetVisibleBounds().Center() + rawTarget) * 0.5f +
                                                             engine::Vector3::Up() * curveHeight);
    // Redrawn every frame: the points reuse one buffer, so that a shown hint allocates nothing.
    _points.clear();
    const int count = std::max(curvePoints, 2);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        _points.push_back(Utils::CubicBezier3DAt(start, middle, target, target, t));
    }
    line.CopyPositions(_points);
    // The arrow texture repeats at a fixed rate along the line, so a long way home shows more arrows, not longer ones.
    constexpr float tileLength = 1.0f / ArrowTiling;
    if (line.TextureMode() != engine::LineTextureMode::Tile || std::abs(line.TileLength() - tileLength) > TileEpsilon) {
        line.SetTextureMode(engine::LineTextureMode::Tile);
        line.SetTileLength(tileLength);
    }
    if (line.ScrollSpeed() != -animationSpeed) {
        line.SetScrollSpeed(-animationSpeed);
    }
}

} // namespace stowly
