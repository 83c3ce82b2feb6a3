/*
 * Shows a hand that taps in an endless loop at a point supplied by the current parameters. Each
 * binding turns its target into a point on the overlay, and the target bindings keep the last
 * result for when the target is gone. ShowImpl places the hand once and builds the looping
 * sequence; HandleUpdate moves it afterwards, but only for bindings that track. The sequence
 * changes scale and picture while the update changes position, so the two do not disturb each
 * other.
 */
#include "game/tutorials/ClickTutorial.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/sprites/SpriteLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/tutorials/framework/TutorialController.h"

namespace stowly {

namespace {

constexpr int EndlessLoops = -1;

engine::TweenId HandId(const ClickTutorial& tutorial) {
    return engine::TweenId(static_cast<const void*>(&tutorial));
}

} // namespace

engine::Vector3 ClickTutorial::BindToObject::GetPosition() {
    if (const engine::Transform* target = Target.Get()) {
        // The offset is added in world space, before projection, so its size on the overlay
        // depends on the camera's view.
        _lastKnownPosition = TutorialController::GameCameraToSurfacePoint(target->Position() + Offset);
    }
    return _lastKnownPosition;
}

engine::Vector3 ClickTutorial::BindToUiObject::GetPosition() {
    if (const engine::Transform* target = Target.Get()) {
        // The target itself is passed along with the shifted position, unlike in the
        // fixed-position binding below, which has only a point to convert.
        _lastKnownPosition = TutorialController::UiObjectToSurfacePoint(*target, target->Position() + Offset);
    }
    return _lastKnownPosition;
}

engine::Vector3 ClickTutorial::BindToUiPosition::GetPosition() {
    return TutorialController::UiToSurfacePoint(Position + Offset);
}

engine::Vector3 ClickTutorial::BindToWorldPosition::GetPosition() {
    return TutorialController::GameCameraToSurfacePoint(Position + Offset);
}

void ClickTutorial::Describe(engine::TypeBuilder<ClickTutorial>& type) {
    type.Base<Tutorial>();
    type.Field("_image", &ClickTutorial::_image);
    type.Field("_handNormal", &ClickTutorial::_handNormal);
    type.Field("_handPress", &ClickTutorial::_handPress);
    type.Field("_pressScale", &ClickTutorial::_pressScale);
    type.Field("_pressTime", &ClickTutorial::_pressTime);
    type.Field("_pressHoldTime", &ClickTutorial::_pressHoldTime);
    type.Field("_normalHoldTime", &ClickTutorial::_normalHoldTime);
}

engine::RectTransform* ClickTutorial::HandTransform() {
    if (!_handTransform) {
        _handTransform = GetComponent<engine::RectTransform>();
    }
    return _handTransform.Get();
}

// Loads the picture at the height the image has on the canvas, rounded and kept between 1 and
// MaxPixelHeight: a height of 127.6 asks for 128 pixels, and a missing or flat rectangle asks for
// 1. Returns null for an empty path or without an image.
const engine::ISprite* ClickTutorial::LoadSprite(const std::string& path) {
    engine::Image* image = _image.Get();
    if (path.empty() || image == nullptr) {
        return nullptr;
    }
    const engine::RectTransform* rect = image->GetComponent<engine::RectTransform>();
    const float height = rect != nullptr ? rect->GetRect().height : 0.0f;
    const int pixels = std::clamp(static_cast<int>(std::lround(height)), 1, engine::SpriteLibrary::MaxPixelHeight);
    return engine::SpriteLibrary::Load(path, pixels).get();
}

void ClickTutorial::ShowSprite(bool pressed) {
    // Recorded even if no picture can be loaded; in that case the image keeps the one it has.
    _pressed = pressed;
    if (engine::Image* image = _image.Get()) {
        if (const engine::ISprite* sprite = LoadSprite(pressed ? _handPress : _handNormal)) {
            image->SetSprite(sprite);
        }
    }
}

void ClickTutorial::ShowImpl() {
    const std::shared_ptr<Params> params = CurrentParams();
    if (params == nullptr) {
        return;
    }
    ShowSprite(false);
    engine::RectTransform* hand = HandTransform();
    if (hand != nullptr) {
        // The hand is placed before its object is activated, so it does not appear at an old
        // position first.
        const engine::Vector3 position = params->GetPosition();
        hand->SetAnchoredPosition({position.x, position.y});
    }
    GetSceneObject().SetActive(true);

    engine::Transform& transform = GetTransform();
    engine::Sequence sequence = engine::Tweens::CreateSequence(*this);
    // With the default times one press takes 0.1 + 0.2 + 0.1 = 0.4 seconds, so two clicks and the
    // 1 second rest make a loop of 1.8 seconds. A count of 0 leaves only the rest.
    for (int i = 0; i < params->ClicksCount; ++i) {
        sequence.Append(engine::TransformTweens::Scale(transform, _pressScale, _pressTime))
            .AppendCallback([this] { ShowSprite(true); })
            .AppendInterval(_pressHoldTime)
            .AppendCallback([this] { ShowSprite(false); })
            .Append(engine::TransformTweens::Scale(transform, 1.0f, _pressTime));
    }
    sequence.AppendInterval(_normalHoldTime);
    sequence.SetLoops(EndlessLoops).SetUnscaled(true).SetId(HandId(*this));
}

void ClickTutorial::HandleUpdate() {
    const std::shared_ptr<Params> params = CurrentParams();
    // Fixed bindings stop here and keep the position ShowImpl gave them.
    if (params == nullptr || !params->IsTrackingEnabled()) {
        return;
    }
    if (engine::RectTransform* hand = HandTransform()) {
        const engine::Vector3 position = params->GetPosition();
        hand->SetAnchoredPosition({position.x, position.y});
    }
}

} // namespace stowly
