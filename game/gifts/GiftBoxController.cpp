/*
 * Shows a gift as a box that fills, celebrates when full and opens to reveal what is inside.
 * Progress arrives through OnProgressChanged, and a complete fill through ShowCompleteFx, which
 * ends in the box's idle animation. OpenGiftBoxWithAnimation gives the box two callbacks, and the
 * later one leads to ShowOpenedGift, where the holder replaces the box. SetGift has to come first,
 * as it stores the title shown on completion and loads the model to reveal. The tweens use the
 * controller's address as their id, so the base class stops them on destruction.
 */
#include "game/gifts/GiftBoxController.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/effects/Confetti.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/gifts/GiftBox.h"
#include "game/gifts/GiftUtils.h"
#include "toolkit/vfx/Vfx.h"

namespace stowly {
namespace {

constexpr float OpenScale = 1.5f;
constexpr float OpenScaleDelay = 0.2f;
constexpr float OpenScaleDuration = 0.2f;
constexpr float ProgressViewFadeDuration = 0.2f;
constexpr float CompleteBlinkDuration = 0.3f;
constexpr float PunchUpScale = 1.6f;
constexpr float PunchDownScale = 0.9f;
constexpr float PunchUpDuration = 0.15f;
constexpr float PunchDownDuration = 0.22f;
constexpr float PunchBackDuration = 0.15f;
constexpr float HalfOf = 0.5f;

engine::Tween ScaleTo(engine::Transform& transform, const engine::Vector3& end, float duration, engine::Ease ease) {
    // The tween holds a reference that can turn null, so once the transform is gone its remaining
    // steps do nothing.
    engine::Ref<engine::Transform> target = &transform;
    return engine::Tweens::To(
               transform.GetSceneObject(), [target] { return target ? target->LocalScale() : engine::Vector3(); },
               [target](engine::Vector3 scale) {
                   if (target) {
                       target->SetLocalScale(scale);
                   }
               },
               end, duration)
        .SetEase(ease);
}

} // namespace

void GiftBoxController::Describe(engine::TypeBuilder<GiftBoxController>& type) {
    type.Base<BaseGiftController>();
    type.Field("_giftBox", &GiftBoxController::_giftBox);
    type.Field("_giftHolder", &GiftBoxController::_giftHolder);
    type.Field("_openGiftBoxVfx", &GiftBoxController::_openGiftBoxVfx);
    type.Field("_confetti", &GiftBoxController::_confetti);
}

void GiftBoxController::SetGift(GiftType giftType) {
    const GiftAssetData& gift = GiftUtils::GetGiftAssetData(giftType);
    // Stored before the model is loaded, so the title is still right on completion when the load
    // fails.
    _giftTitle = gift.Title;
    const std::string path = GiftUtils::GetGiftResourcePath(giftType, GiftViewType::GiftBox);
    std::shared_ptr<const engine::Template> model = engine::Resources::LoadTemplate(path);
    if (model == nullptr) {
        engine::Log::Warning("Cannot load a Gift prefab from resources at path '{}'.", path);
        return;
    }
    engine::Transform* holder = _giftHolder.Get();
    // Without a holder the model goes under the controller's own object.
    engine::SceneObject& copy = model->Instantiate(holder != nullptr ? &holder->GetSceneObject() : &GetSceneObject());
    // Replaces the position and rotation the model was authored with, so that it sits unturned at
    // its parent's origin.
    copy.GetTransform().SetLocalPositionAndRotation(engine::Vector3::Zero(), engine::Quaternion::Identity());
    // The copy and all its children take the controller's layer, so anything that selects by layer
    // treats them like the rest of the view.
    copy.SetLayerRecursively(GetSceneObject().Layer());
}

void GiftBoxController::OpenGiftBoxWithAnimation(std::function<void()> callback) {
    GiftBox* box = _giftBox.Get();
    if (box == nullptr) {
        // With no box there is no animation event to wait for, so the gift is revealed at once and
        // the callback still runs.
        ShowOpenedGift(std::move(callback));
        return;
    }
    // The end scale is an absolute 1.5, whatever the box's present scale, unlike the factors of
    // the completion punch. It starts at 0.2 s and is reached at 0.4 s, on unscaled time.
    ScaleTo(box->GetTransform(), engine::Vector3::One() * OpenScale, OpenScaleDuration, engine::Ease::OutSine)
        .SetDelay(OpenScaleDelay)
        .SetUnscaled(true)
        .SetId(engine::TweenId(static_cast<const void*>(this)));
    engine::Ref<quillora::Vfx> vfx = _openGiftBoxVfx;
    engine::Ref<GiftBoxController> self = this;
    box->PlayOpen(
        true,
        [vfx] {
            if (vfx) {
                vfx->Play();
            }
        },
        [self, callback = std::move(callback)]() mutable {
            // The lambda is mutable so that it can move the callback on, which is fine because the
            // box runs it once at most. If the controller is gone by then, the callback is not
            // called.
            if (self) {
                self->ShowOpenedGift(std::move(callback));
            }
        });
}

// Each part is optional and skipped when its reference is missing. The caller's callback comes
// last, so it finds the box hidden and the gift already on show.
void GiftBoxController::ShowOpenedGift(std::function<void()> callback) {
    if (GiftBox* box = _giftBox.Get()) {
        box->SetVisible(false);
    }
    if (engine::Transform* holder = _giftHolder.Get()) {
        holder->GetSceneObject().SetActive(true);
        RotateFxRoutine(*holder);
    }
    if (Confetti* confetti = _confetti.Get()) {
        confetti->Show();
    }
    if (std::shared_ptr<FeedbacksLibrary> feedbacks = FeedbacksLibrary::Instance()) {
        // With no source given, the sound goes through the sound manager and so follows the
        // feedback's duck type.
        feedbacks->GiftProgressComplete().Play(nullptr, true);
    }
    if (callback) {
        callback();
    }
}

void GiftBoxController::OnProgressChanged(float value) {
    if (GiftBox* box = _giftBox.Get()) {
        box->SetProgress(value);
    }
}

void GiftBoxController::ShowCompleteFx() {
    ShowGiftTitle(_giftTitle);
    const engine::TweenId id(static_cast<const void*>(this));
    if (engine::Text* view = _progressView.Get()) {
        engine::Ref<engine::Text> text = view;
        // Only the alpha goes to 0; the text object stays active and keeps its last percentage.
        engine::Tweens::To(
            *view, [text] { return text ? text->GetColor().a : 0.0f; },
            [text](float alpha) {
                if (text) {
                    engine::Color color = text->GetColor();
                    color.a = alpha;
                    text->SetColor(color);
                }
            },
            0.0f, ProgressViewFadeDuration)
            .SetUnscaled(true)
            .SetId(id);
    }
    GiftBox* box = _giftBox.Get();
    if (box == nullptr) {
        return;
    }
    // The fill turns white before the blink starts, so the tint is already gone when the overlay
    // fades away.
    box->SetFilled(true);
    ShowGiftBlinkFx(CompleteBlinkDuration, 0.0f);
    engine::Transform& transform = box->GetTransform();
    // The resting scale is read once and each step is a factor of it, not of the step before. A
    // scale of 2 goes to 3.2, then 1.8, then back to 2, over 0.15 + 0.22 + 0.15 = 0.52 s. The box
    // has to be at rest here, since whatever scale is found is the one the punch returns to.
    const engine::Vector3 scale = transform.LocalScale();
    engine::Ref<GiftBox> boxRef = box;
    engine::Sequence punch = engine::Tweens::CreateSequence(*this);
    punch.Append(ScaleTo(transform, scale * PunchUpScale, PunchUpDuration, engine::Ease::OutExpo));
    punch.Append(ScaleTo(transform, scale * PunchDownScale, PunchDownDuration, engine::Ease::InOutQuad));
    punch.Append(ScaleTo(transform, scale, PunchBackDuration, engine::Ease::InOutQuad));
    // Idle waits for the last step, so its trigger fires only when the box is back at its resting
    // scale.
    punch.AppendCallback([boxRef] {
        if (boxRef) {
            boxRef->PlayIdle();
        }
    });
    punch.SetUnscaled(true).SetId(id);
}

// Raises the white overlay to 1 in the first half of the duration and lowers it to 0 in the
// second: 0.3 s gives 0.15 s each way. The delay is not part of the duration but comes before it.
void GiftBoxController::ShowGiftBlinkFx(float duration, float delay) {
    GiftBox* box = _giftBox.Get();
    if (box == nullptr) {
        return;
    }
    engine::Ref<GiftBox> boxRef = box;
    // Both halves share this getter and setter, which go through the box so that its stored
    // overlay value and the material stay equal.
    auto getter = [boxRef] { return boxRef ? boxRef->OverlayIntensity() : 0.0f; };
    auto setter = [boxRef](float value) {
        if (boxRef) {
            boxRef->SetOverlayIntensity(value);
        }
    };
    engine::Sequence blink = engine::Tweens::CreateSequence(*this);
    if (delay > 0.0f) {
        blink.AppendInterval(delay);
    }
    blink.Append(engine::Tweens::To(*box, getter, setter, 1.0f, duration * HalfOf).SetEase(engine::Ease::OutSine));
    blink.Append(engine::Tweens::To(*box, getter, setter, 0.0f, duration * HalfOf).SetEase(engine::Ease::InSine));
    blink.SetUnscaled(true).SetId(engine::TweenId(static_cast<const void*>(this)));
}

} // namespace stowly
