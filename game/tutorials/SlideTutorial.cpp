/*
 * Resolves the two ends of a slide to surface points and runs the looping hand animation between
 * them. The bindings answer the end points by projecting world positions through the game camera;
 * ShowImpl reads them at the start, then builds a sequence of reset, fade in, move, fade out and
 * pause. Drawing is a separate switch on the image, so hiding the hand that way leaves the
 * sequence running.
 */
#include "game/tutorials/SlideTutorial.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/tutorials/framework/TutorialController.h"

namespace stowly {

namespace {

constexpr int EndlessLoops = -1;

// The offset is added in world space before projecting, so it is in world units. Each call with a
// target refreshes the caller's stored point; for a missing target that point is returned
// unchanged, or its initial value if no target was seen before.
engine::Vector3 Project(const engine::Transform* target, const engine::Vector3& offset, engine::Vector3& lastKnown) {
    if (target != nullptr) {
        lastKnown = TutorialController::GameCameraToSurfacePoint(target->Position() + offset);
    }
    return lastKnown;
}

} // namespace

engine::Vector3 SlideTutorial::BindToObject::GetFromPoint() {
    return Project(Target.Get(), FromOffset, _lastKnownFrom);
}

engine::Vector3 SlideTutorial::BindToObject::GetToPoint() {
    return Project(Target.Get(), ToOffset, _lastKnownTo);
}

engine::Vector3 SlideTutorial::BindToObjectsPair::GetFromPoint() {
    return Project(Source.Get(), SourceOffset, _lastKnownFrom);
}

engine::Vector3 SlideTutorial::BindToObjectsPair::GetToPoint() {
    return Project(Destination.Get(), DestinationOffset, _lastKnownTo);
}

engine::Vector3 SlideTutorial::BindToWorldPosition::GetFromPoint() {
    return TutorialController::GameCameraToSurfacePoint(From);
}

engine::Vector3 SlideTutorial::BindToWorldPosition::GetToPoint() {
    return TutorialController::GameCameraToSurfacePoint(To);
}

void SlideTutorial::Describe(engine::TypeBuilder<SlideTutorial>& type) {
    type.Base<Tutorial>();
    type.Field("_handImage", &SlideTutorial::_handImage);
    type.Field("_handMovementSpeed", &SlideTutorial::_handMovementSpeed);
    type.Field("_pauseIntervalBeforeRepeat", &SlideTutorial::_pauseIntervalBeforeRepeat);
}

void SlideTutorial::SetHandVisibility(bool visible) {
    if (engine::Image* image = _handImage.Get()) {
        image->SetEnabled(visible);
    }
}

// Tells the state of the switch, not what is seen: a hand faded to alpha 0 still counts as visible
// while its image is enabled.
bool SlideTutorial::HandVisible() const {
    const engine::Image* image = _handImage.Get();
    return image != nullptr && image->Enabled();
}

void SlideTutorial::ShowImpl() {
    const std::shared_ptr<Params> params = CurrentParams();
    if (!_handImage) {
        _handImage = GetComponentInChildren<engine::Image>(true);
    }
    engine::Image* image = _handImage.Get();
    if (params == nullptr || image == nullptr) {
        return;
    }
    const engine::Vector3 from{params->GetFromPoint().x, params->GetFromPoint().y, 0.0f};
    const engine::Vector3 to{params->GetToPoint().x, params->GetToPoint().y, 0.0f};
    // Transparent before activation, so the image does not flash at its old place before the
    // sequence moves it.
    image->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    // Activating the object is separate from the image's enabled switch, so whoever turned that
    // off through SetHandVisibility must turn it on again.
    image->GetSceneObject().SetActive(true);

    engine::Transform& hand = image->GetTransform();
    const engine::Ref<engine::Image> handImage(image);
    const auto fade = [handImage](float alpha) {
        return engine::Tweens::To(
            *handImage, [handImage] { return handImage->GetColor().a; },
            [handImage](float a) {
                engine::Color color = handImage->GetColor();
                color.a = a;
                handImage->SetColor(color);
            },
            alpha, FadeTime);
    };
    // At 600 units per second, a slide from (0, 0) to (300, 400) covers 500 units in about 0.83 s;
    // with two 0.2 s fades and a 2 s pause a cycle takes about 3.23 s.
    const float slideTime = (to - from).Magnitude() / _handMovementSpeed;
    engine::Sequence sequence = engine::Tweens::CreateSequence(*this);
    // Every loop begins by putting the hand back at the start while it is transparent, so the jump
    // from the far end is not seen.
    sequence
        .AppendCallback([handImage, from] {
            if (handImage) {
                handImage->GetTransform().SetLocalPosition(from);
            }
        })
        .Append(fade(1.0f))
        .Append(engine::TransformTweens::LocalMove(hand, to, slideTime).SetEase(engine::Ease::OutQuad))
        .Append(fade(0.0f))
        .AppendInterval(_pauseIntervalBeforeRepeat);
    sequence.SetLoops(EndlessLoops).SetUnscaled(true).SetId(engine::TweenId(static_cast<const void*>(this)));
}

} // namespace stowly
