/*
 * Dims the screen around a hole that frames a target, and holds back the back button meanwhile.
 * `Show` resets everything, stores the parameters, places the hole and animates opacity and hole
 * together; `Hide` plays this in reverse and ends in `HideImmediate`. The stored parameters mark
 * the shade as in use: tracking and the tap test work only while they are set, and they stay set
 * until a closing animation has finished. The parameter records supply the target's world rect and
 * canvas, which `UpdateHoleRect` converts into the image's local space.
 */
#include "game/tutorials/framework/TutorialShade.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ICanvasCamera.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/hosting/AppHost.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"
#include "ui/images/RectHoleImage.h"

namespace stowly {
namespace {

// The host is checked first, so the input service is not asked for when no host exists; callers
// treat null as nothing to register with.
quillora::IUserInputService* InputService() {
    return vantor::AppHost::Instance() != nullptr ? quillora::UserInputService::Instance() : nullptr;
}

engine::Rect WorldRectOf(const engine::Vector3& min, const engine::Vector3& max) {
    return engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

const engine::Canvas* CanvasAbove(const engine::Component* component) {
    return component != nullptr ? component->GetSceneObject().GetComponentInParent<engine::Canvas>() : nullptr;
}

} // namespace

engine::Rect TutorialShade::BindToRectTransform::GetTargetWorldRect() {
    if (const engine::RectTransform* target = Target.Get()) {
        const engine::Rect local = target->GetRect();
        const engine::Transform& transform = target->GetTransform();
        // Two opposite corners are taken to world space and their depth is dropped. The rect is
        // remembered, so a target destroyed while the shade is up still yields its last one.
        _lastRect = WorldRectOf(transform.TransformPoint({local.XMin(), local.YMin(), 0.0f}),
                                transform.TransformPoint({local.XMax(), local.YMax(), 0.0f}));
    }
    return _lastRect;
}

const engine::Canvas* TutorialShade::BindToRectTransform::TargetCanvas() const {
    return CanvasAbove(Target.Get());
}

const engine::Canvas* TutorialShade::BindToTransform::TargetCanvas() const {
    const engine::Transform* target = Target.Get();
    return target != nullptr ? target->GetSceneObject().GetComponentInParent<engine::Canvas>() : nullptr;
}

engine::Rect TutorialShade::BindToTransform::GetTargetWorldRect() {
    if (const engine::Transform* target = Target.Get()) {
        const engine::Vector3 centre = target->Position();
        // A plain transform has no extent, so `Size` supplies it around the position: a centre of
        // (10, 4) with a size of (6, 2) gives a rect from (7, 3) to (13, 5).
        _lastRect = engine::Rect(centre.x - Size.x * 0.5f, centre.y - Size.y * 0.5f, Size.x, Size.y);
    }
    return _lastRect;
}

void TutorialShade::Describe(engine::TypeBuilder<TutorialShade>& type) {
    type.Field("_shade", &TutorialShade::_shade);
}

void TutorialShade::InitDefaults() {
    // Runs its body once. A later pass would read values that showing and hiding have changed,
    // such as an alpha of 0, and keep them as defaults.
    if (_isInited) {
        return;
    }
    _isInited = true;
    if (quillora::ui::RectHoleImage* image = _shade.Get()) {
        // The alpha has to be read before `SetOpacity` overwrites it below; it is the opacity that
        // later shows fade up to.
        _defaultAlpha = image->GetColor().a;
        _defaultMargin = image->Margin();
        _defaultPadding = image->Padding();
        image->SetRectLerp(0.0f);
        SetOpacity(0.0f);
    }
}

void TutorialShade::Show(std::shared_ptr<Params> parameters) {
    // Comes before `HideImmediate`, which sets the alpha to 0; in the other order the first show
    // would record 0 as the default opacity.
    InitDefaults();
    HideImmediate();
    // By now the shade is already hidden, so showing null amounts to an immediate hide.
    if (parameters == nullptr) {
        return;
    }
    _params = std::move(parameters);
    RegisterBackButton();
    GetSceneObject().SetActive(true);
    quillora::ui::RectHoleImage* image = _shade.Get();
    if (image == nullptr) {
        return;
    }
    // A negative or not-a-number value keeps the image's own.
    image->SetPadding(_params->Padding >= 0.0f ? _params->Padding : _defaultPadding);
    image->SetMargin(_params->Margin >= 0.0f ? _params->Margin : _defaultMargin);
    // The hole is placed before anything becomes visible, so the animation opens on the target
    // rather than on the rect of an earlier show.
    UpdateHoleRect();
    if (!_params->Animate) {
        image->SetRectLerp(1.0f);
        SetOpacity(_defaultAlpha);
        return;
    }
    // A negative delay is raised to 0.
    AnimateTo(_defaultAlpha, engine::Ease::OutQuad, 1.0f, engine::Ease::OutExpo, std::max(0.0f, _params->Delay));
}

// Does nothing when already hidden. A second call during the closing animation starts that
// animation again from the values reached so far.
void TutorialShade::Hide() {
    if (_params == nullptr) {
        return;
    }
    if (!_params->Animate || !_shade) {
        HideImmediate();
        return;
    }
    // Stops an entrance that is still running or waiting, which would otherwise pull the same two
    // values the other way.
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
    // The back button is given up as the fade begins, not when it ends, so a press during the fade
    // is no longer swallowed here.
    UnregisterBackButton();
    AnimateTo(0.0f, engine::Ease::OutExpo, 0.0f, engine::Ease::OutQuad, 0.0f).OnComplete([this] { HideImmediate(); });
}

// Starts two tweens, one for the opacity and one for the hole, under the same id, so a single kill
// stops both. They share delay and duration, which is why a completion callback on the returned
// hole tween can stand for the end of the pair. Unscaled time keeps them running while game time
// is paused.
engine::Tween TutorialShade::AnimateTo(float alpha, engine::Ease alphaEase, float lerp, engine::Ease lerpEase,
                                       float delay) {
    // The callbacks hold this reference by value and test it on each use, so they cope with an
    // image destroyed before the tweens end.
    engine::Ref<quillora::ui::RectHoleImage> ref(_shade);
    engine::Tweens::To(
        *this, [ref] { return ref ? ref->GetColor().a : 0.0f; }, [this](float value) { SetOpacity(value); }, alpha,
        AnimationSeconds)
        .SetEase(alphaEase)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(static_cast<const void*>(this)));
    return engine::Tweens::To(
               *this, [ref] { return ref ? ref->RectLerp() : 0.0f; },
               [ref](float value) {
                   if (ref) {
                       ref->SetRectLerp(value);
                   }
               },
               lerp, AnimationSeconds)
        .SetEase(lerpEase)
        .SetDelay(delay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(static_cast<const void*>(this)));
}

// Brings the shade to its hidden state from any other, including halfway through an animation;
// `Show`, `Hide` and the end of the closing fade all rely on it.
void TutorialShade::HideImmediate() {
    UnregisterBackButton();
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
    GetSceneObject().SetActive(false);
    _params = nullptr;
    if (quillora::ui::RectHoleImage* image = _shade.Get()) {
        image->SetRectLerp(0.0f);
    }
    SetOpacity(0.0f);
}

void TutorialShade::SetOpacity(float alpha) {
    if (quillora::ui::RectHoleImage* image = _shade.Get()) {
        // Only the alpha changes; the tint set on the image is kept.
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

void TutorialShade::UpdateHoleRect() {
    quillora::ui::RectHoleImage* image = _shade.Get();
    if (_params == nullptr || image == nullptr) {
        return;
    }
    const engine::Rect world = _params->GetTargetWorldRect();
    const engine::Vector3 min = ToShadeSpace(*image, _params->TargetCanvas(), {world.XMin(), world.YMin(), 0.0f});
    const engine::Vector3 max = ToShadeSpace(*image, _params->TargetCanvas(), {world.XMax(), world.YMax(), 0.0f});
    // The conversion can swap the corners, for instance under a mirrored transform, so they are
    // sorted again: x values of 40 and -60 become a rect from -60 to 40.
    image->SetFocusedRect(engine::Rect::MinMaxRect(std::min(min.x, max.x), std::min(min.y, max.y),
                                                   std::max(min.x, max.x), std::max(min.y, max.y)));
}

engine::Vector3 TutorialShade::ToShadeSpace(const quillora::ui::RectHoleImage& image, const engine::Canvas* source,
                                            const engine::Vector3& point) {
    // A target on a screen that a camera draws is seen through that camera; one on an overlay, or on the shade's
    // own canvas, shares the shade's world.
    const engine::ICanvasCamera* camera = source != nullptr ? source->EventCamera() : nullptr;
    const auto* rect = image.GetSceneObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* own = CanvasAbove(&image);
    // The direct conversion is right when both sides share one world. It also serves when the
    // image has no rect transform to map a screen point into.
    if (camera == nullptr || rect == nullptr || own == source) {
        return image.GetTransform().InverseTransformPoint(point);
    }
    // Different canvases may place the same pixel at different world points, so the way leads
    // through the screen: out by the target's camera, in by the shade's own.
    const engine::Vector3 screen = camera->WorldToScreenPoint(point);
    engine::Vector2 local;
    if (!engine::RectTransform::ScreenPointToLocalPoint(*rect, {screen.x, screen.y},
                                                        own != nullptr ? own->EventCamera() : nullptr, local)) {
        return image.GetTransform().InverseTransformPoint(point);
    }
    return {local.x, local.y, 0.0f};
}

// Working in the late update lets the hole follow a target that moved earlier in the same frame.
// Without tracking, the hole stays where `Show` put it.
void TutorialShade::HandleLateUpdate() {
    if (_params != nullptr && _params->IsTrackingEnabled()) {
        UpdateHoleRect();
    }
}

// True where the shade takes the tap, false where it lets it through to what lies below. A hidden
// shade, a missing image or a failed mapping gives false, so the shade does not block input it
// cannot place.
bool TutorialShade::IsRaycastLocationValid(const engine::Vector2& screenPoint,
                                           const engine::ICanvasCamera* camera) const {
    const quillora::ui::RectHoleImage* image = _shade.Get();
    if (_params == nullptr || image == nullptr) {
        return false;
    }
    const auto* rect = image->GetSceneObject().GetComponent<engine::RectTransform>();
    engine::Vector2 local;
    if (rect == nullptr || !engine::RectTransform::ScreenPointToLocalPoint(*rect, screenPoint, camera, local)) {
        return false;
    }
    // The test uses the target's full rect: neither the image's margin and padding nor the
    // progress of the opening animation enters here. Edges belong to the hole, so with x from -50
    // to 50 a tap at 50 passes through and one at 51 is blocked.
    const engine::Rect hole = image->FocusedRect();
    const bool inside =
        local.x >= hole.XMin() && local.x <= hole.XMax() && local.y >= hole.YMin() && local.y <= hole.YMax();
    return !inside;
}

// Swallows the press while the shade is registered, so the screen under a tutorial does not close.
void TutorialShade::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
}

void TutorialShade::RegisterBackButton() {
    if (_backButtonRegistered) {
        return;
    }
    if (quillora::IUserInputService* service = InputService()) {
        quillora::UserInputServiceExtensions::AddBackButtonHandler(*service,
                                                                   engine::Ref<quillora::IBackButtonHandler>(this));
        // Set only after the handler was really added; without a service it stays false, and the
        // next `Show` tries again.
        _backButtonRegistered = true;
    }
}

void TutorialShade::UnregisterBackButton() {
    if (!_backButtonRegistered) {
        return;
    }
    // Cleared even when the service is already gone, since there is then nothing left to remove
    // the handler from.
    _backButtonRegistered = false;
    if (quillora::IUserInputService* service = InputService()) {
        quillora::UserInputServiceExtensions::RemoveBackButtonHandler(*service,
                                                                      engine::Ref<quillora::IBackButtonHandler>(this));
    }
}

void TutorialShade::HandleDestroyed() {
    UnregisterBackButton();
    // The tween callbacks hold `this`, so they must not outlive the shade.
    engine::Tweens::Kill(engine::TweenId(static_cast<const void*>(this)));
    _params = nullptr;
}

} // namespace stowly
