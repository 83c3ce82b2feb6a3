/*
 * Puts a view of the chosen gift under the controller and drives its fill, blink and punch. Both
 * ways of setting a gift lead to Adopt, which swaps out the earlier view and gives the new one the
 * progress held by the controller; when a gift's own view can't be loaded, the default view takes
 * its place. On completion the view is filled first, then the blink and the punch run side by side
 * as separate sequences, and the turning starts once the punch has ended.
 */
#include "game/gifts/GiftItemController.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/effects/Confetti.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/gifts/GiftUtils.h"
#include "game/gifts/UI3DGiftView.h"

namespace stowly {
namespace {

constexpr float CompleteBlinkDuration = 0.3f;
constexpr float PunchUpScale = 1.4f;
constexpr float PunchDownScale = 0.9f;
constexpr float PunchUpDuration = 0.15f;
constexpr float PunchDownDuration = 0.22f;
constexpr float PunchBackDuration = 0.15f;
constexpr float HalfOf = 0.5f;

/// Stretches an interface object over the whole of its parent's rectangle.
void StretchOverParent(engine::SceneObject& object) {
    object.GetTransform().SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        // Anchors on the parent's corners with no size beyond them make the rectangle equal to the
        // parent's and let it follow later resizes.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
    }
}

// The tween holds a checked reference, since the rectangle may be destroyed while it runs; the
// getter then gives a zero size and the setter does nothing.
engine::Tween SizeTo(engine::RectTransform& rect, const engine::Vector2& end, float duration, engine::Ease ease) {
    engine::Ref<engine::RectTransform> target = &rect;
    return engine::Tweens::To(
               rect, [target] { return target ? target->SizeDelta() : engine::Vector2(); },
               [target](engine::Vector2 size) {
                   if (target) {
                       target->SetSizeDelta(size);
                   }
               },
               end, duration)
        .SetEase(ease);
}

} // namespace

void GiftItemController::Describe(engine::TypeBuilder<GiftItemController>& type) {
    type.Base<BaseGiftController>();
    type.Field("_defaultGift", &GiftItemController::_defaultGift);
    type.Field("_confetti", &GiftItemController::_confetti);
}

// A view set before the start is kept; otherwise the default one goes in with an empty title.
void GiftItemController::HandleStarted() {
    if (!_gift) {
        SetGift(nullptr, {});
    }
}

void GiftItemController::SetGift(GiftType giftType) {
    // The table is asked first, so an unknown type throws before the present view is touched.
    const GiftAssetData& gift = GiftUtils::GetGiftAssetData(giftType);
    const std::string path = GiftUtils::GetGiftResourcePath(giftType, GiftViewType::GiftItem);
    std::shared_ptr<const engine::Template> view = engine::Resources::LoadTemplate(path);
    if (view == nullptr) {
        engine::Log::Warning("Cannot load a Gift prefab from resources at path '{}'.", path);
        SetGift(nullptr, gift.Title);
        return;
    }
    // The template is copied straight under the controller: it is the one copy that the view would make.
    engine::SceneObject& copy = view->Instantiate(&GetSceneObject());
    auto* loaded = copy.GetComponent<UI3DGiftView>();
    if (loaded == nullptr) {
        engine::Log::Warning("Cannot load a Gift prefab from resources at path '{}'.", path);
        // The unusable copy goes at once, so it doesn't stay beside the default view that follows.
        engine::SceneObject::DestroyImmediate(copy);
        SetGift(nullptr, gift.Title);
        return;
    }
    Adopt(*loaded, gift.Title);
}

void GiftItemController::SetGift(const UI3DGiftView* view, std::string title) {
    const UI3DGiftView* source = view != nullptr ? view : _defaultGift.Get();
    // With no default view either, only the title changes and an earlier view stays in place.
    if (source == nullptr) {
        _giftTitle = std::move(title);
        return;
    }
    engine::SceneObject& copy = engine::SceneObject::Instantiate(source->GetSceneObject(), &GetSceneObject());
    // The source may be switched off, but its copy has to show.
    copy.SetActive(true);
    Adopt(*copy.GetComponent<UI3DGiftView>(), std::move(title));
}

void GiftItemController::Adopt(UI3DGiftView& view, std::string title) {
    // Adopting the view already shown must not destroy it, hence the second test.
    if (UI3DGiftView* previous = _gift.Get(); previous != nullptr && previous != &view) {
        engine::SceneObject::Destroy(previous->GetSceneObject());
    }
    _giftTitle = std::move(title);
    _gift = &view;
    StretchOverParent(view.GetSceneObject());
    view.SetProgress(_progress);
}

void GiftItemController::OpenGiftBoxWithAnimation(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

void GiftItemController::OnProgressChanged(float value) {
    if (UI3DGiftView* view = _gift.Get()) {
        view->SetProgress(value);
    }
}

void GiftItemController::ShowGiftBlinkFx(float duration, float delay) {
    UI3DGiftView* view = _gift.Get();
    if (view == nullptr) {
        return;
    }
    engine::Ref<UI3DGiftView> target = view;
    auto getter = [target] { return target ? target->OverlayIntensity() : 0.0f; };
    auto setter = [target](float value) {
        if (target) {
            target->SetOverlayIntensity(value);
        }
    };
    engine::Sequence blink = engine::Tweens::CreateSequence(*this);
    if (delay > 0.0f) {
        blink.AppendInterval(delay);
    }
    // Half the duration goes each way: the 0.3 seconds used on completion give 0.15 up and 0.15
    // down.
    blink.Append(engine::Tweens::To(*view, getter, setter, 1.0f, duration * HalfOf).SetEase(engine::Ease::OutSine));
    blink.Append(engine::Tweens::To(*view, getter, setter, 0.0f, duration * HalfOf).SetEase(engine::Ease::InSine));
    blink.SetUnscaled(true).SetId(engine::TweenId(static_cast<const void*>(this)));
}

void GiftItemController::ShowCompleteFx() {
    ShowGiftTitle(_giftTitle);
    UI3DGiftView* view = _gift.Get();
    if (view != nullptr) {
        // With the top bound and the progress both at 1 the fill level is 1 whatever the bottom
        // bound, so a view with a lower top bound also ends up full.
        view->SetTopBound(1.0f);
        view->SetProgress(1.0f);
        ShowGiftBlinkFx(CompleteBlinkDuration, 0.0f);
    }
    if (Confetti* confetti = _confetti.Get()) {
        confetti->Show();
    }
    if (view != nullptr) {
        PunchView(*view);
    }
    if (std::shared_ptr<FeedbacksLibrary> feedbacks = FeedbacksLibrary::Instance()) {
        feedbacks->GiftProgressComplete().Play(nullptr, true);
    }
}

void GiftItemController::PunchView(UI3DGiftView& view) {
    engine::RectTransform& rect = view.GetRectTransform();
    const engine::Vector2 size = rect.GetRect().Size();
    // The punch works on the size beyond the anchors, which is what a stretched view's size consists of.
    const engine::Vector2 base = rect.SizeDelta();
    // A stretched view 200 wide with a base of 0 goes to +80, then to -20, then back to 0, which
    // shows it 280, 180 and 200 wide.
    const engine::Vector2 grow = size * (PunchUpScale - 1.0f);
    const engine::Vector2 shrink = size * (PunchDownScale - 1.0f);
    engine::Ref<UI3DGiftView> target = &view;
    engine::Ref<GiftItemController> self = this;
    engine::Sequence punch = engine::Tweens::CreateSequence(*this);
    punch.Append(SizeTo(rect, base + grow, PunchUpDuration, engine::Ease::OutExpo));
    punch.Append(SizeTo(rect, base + shrink, PunchDownDuration, engine::Ease::InOutQuad));
    punch.Append(SizeTo(rect, base, PunchBackDuration, engine::Ease::InOutQuad));
    // The turning waits for the punch to end; by then the controller, the view or its gift object
    // may be gone, so each is checked.
    punch.AppendCallback([self, target] {
        if (self && target) {
            if (engine::Transform* giftObject = target->GiftObjectTransform()) {
                self->RotateFxRoutine(*giftObject);
            }
        }
    });
    // The id equals the blink's, so both sequences of this controller carry one id.
    punch.SetId(engine::TweenId(static_cast<const void*>(this)));
}

} // namespace stowly
