/*
 * Keeps a badge floating over one linked item until its fade ends or the screen is tapped. Showing
 * it stores the camera, item and canvas as refs, and placement reads them again on each late
 * update while the item link holds. The tap and the end of the fade meet in the same hide step,
 * which drops the link and so stops the following.
 */
#include "game/items/places/InvalidStuffBadge.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/cameras/RoomCamera.h"
#include "game/input/ScreenTapDetector.h"
#include "game/items/Stuff.h"
#include "game/items/placement/Utils.h"
#include "game/items/places/ItemMarker.h"
#include "game/level/Level.h"

namespace stowly {

namespace {

// Outside a level the badge shows over the home map, whose camera is the main one.
engine::Camera* ViewCamera() {
    // The main camera also serves a level that has no room camera.
    if (Level* level = Level::Current()) {
        if (const RoomCamera* roomCamera = level->GetRoomCamera()) {
            return roomCamera->RealCamera();
        }
    }
    return engine::Camera::Main();
}

// The running tween is killed first; otherwise a badge shown again before its 3.25 seconds are
// over would have two tweens writing one colour. Opaque white is set before the new tween, so the
// graphic stays fully visible through the delay, and any tint of its own is replaced.
void FadeOut(engine::Graphic& graphic, float delay, std::function<void()> done) {
    engine::Tweens::KillTarget(graphic);
    graphic.SetColor(engine::Color::White());
    engine::Tweens::To(
        graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](engine::Color c) { graphic.SetColor(c); },
        engine::Color(1, 1, 1, 0), InvalidStuffBadge::FadeSeconds)
        .SetDelay(delay)
        .OnComplete(std::move(done));
}

} // namespace

void InvalidStuffBadge::Describe(engine::TypeBuilder<InvalidStuffBadge>& type) {
    type.Field("_image", &InvalidStuffBadge::_image);
    type.Field("_text", &InvalidStuffBadge::_text);
    type.Field("_tapDetector", &InvalidStuffBadge::_tapDetector);
    type.Field("_canvas", &InvalidStuffBadge::_canvas);
}

void InvalidStuffBadge::HandleStarted() {
    if (ScreenTapDetector* detector = _tapDetector.Get()) {
        detector->Tap.Subscribe(*this, [this] { Hide(); });
    }
}

void InvalidStuffBadge::ShowForStuff(Stuff& stuff, engine::Canvas& canvas) {
    _camera = engine::Ref<engine::Camera>(ViewCamera());
    _linkedStuff = engine::Ref<Stuff>(&stuff);
    _canvas = engine::Ref<engine::Canvas>(&canvas);
    GetSceneObject().SetActive(true);
    if (ScreenTapDetector* detector = _tapDetector.Get()) {
        detector->GetSceneObject().SetActive(true);
    }
    // Placed at once, not at the next late update, so a relinked badge doesn't linger over the
    // former item.
    Place();
    if (engine::Graphic* image = _image.Get()) {
        FadeOut(*image, VisibleSeconds, {});
    }
    // Image and text fade with equal delay and length, so one completion is enough, and the text
    // carries it. The ref is tested because the badge may be gone by then.
    if (engine::Text* text = _text.Get()) {
        engine::Ref<InvalidStuffBadge> self(this);
        FadeOut(*text, VisibleSeconds, [self] {
            if (self) {
                self->Hide();
            }
        });
    }
}

void InvalidStuffBadge::Hide() {
    _linkedStuff = {};
    if (ScreenTapDetector* detector = _tapDetector.Get()) {
        detector->GetSceneObject().SetActive(false);
    }
    GetSceneObject().SetActive(false);
}

bool InvalidStuffBadge::IsShown() const {
    return _linkedStuff && GetSceneObject().ActiveInHierarchy();
}

void InvalidStuffBadge::HandleLateUpdate() {
    if (_linkedStuff) {
        Place();
    }
}

void InvalidStuffBadge::Place() {
    PlaceMarkerAboveItem(_image.Get(), _linkedStuff.Get(), _camera.Get(), _canvas.Get(), HeightAboveItem);
}

} // namespace stowly
