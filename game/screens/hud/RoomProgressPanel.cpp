/*
 * Drives a stage's icon, progress bar and hint bubble. StartNewProgressWithIcon resets the panel,
 * SetProgress only moves a target, and HandleUpdate pulls the bar towards that target each frame.
 * ShowPopup picks the text and schedules ShowPopupBubble, which queues both the pop-in and the
 * later shrink. Panel tweens are tagged with the panel and bubble tweens with the bubble object,
 * so restarting one leaves the other running.
 */
#include "game/screens/hud/RoomProgressPanel.h"

#include "engine/canvas/Image.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace stowly {
namespace {

// Lets the callers skip null checks: an unassigned reference is ignored.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

void DescribeEnum(engine::EnumBuilder<RoomProgressPanel::Icon>& type) {
    type.Value("Furniture", RoomProgressPanel::Icon::Furniture);
    type.Value("Brush", RoomProgressPanel::Icon::Brush);
    type.Value("Box", RoomProgressPanel::Icon::Box);
}

void DescribeEnum(engine::EnumBuilder<RoomProgressPanel::Popup>& type) {
    type.Value("Pack", RoomProgressPanel::Popup::Pack);
    type.Value("RemoveFurniture", RoomProgressPanel::Popup::RemoveFurniture);
    type.Value("Customize", RoomProgressPanel::Popup::Customize);
    type.Value("NewFurniture", RoomProgressPanel::Popup::NewFurniture);
    type.Value("Unpack", RoomProgressPanel::Popup::Unpack);
}

void RoomProgressPanel::Describe(engine::TypeBuilder<RoomProgressPanel>& type) {
    type.Field("_iconFurniture", &RoomProgressPanel::_iconFurniture);
    type.Field("_iconBrush", &RoomProgressPanel::_iconBrush);
    type.Field("_iconBox", &RoomProgressPanel::_iconBox);
    type.Field("_progress", &RoomProgressPanel::_progress);
    type.Field("_packTxt", &RoomProgressPanel::_packTxt);
    type.Field("_removeFurnitureTxt", &RoomProgressPanel::_removeFurnitureTxt);
    type.Field("_customizeText", &RoomProgressPanel::_customizeText);
    type.Field("_newFurnitureTxt", &RoomProgressPanel::_newFurnitureTxt);
    type.Field("_unpackTxt", &RoomProgressPanel::_unpackTxt);
    type.Field("_popup", &RoomProgressPanel::_popup);
}

// Puts the panel into a defined state before any stage starts: furniture icon, empty bar, hidden
// bubble.
void RoomProgressPanel::HandleCreated() {
    StartNewProgressWithIcon(Icon::Furniture);
    SetActive(_popup, false);
}

float RoomProgressPanel::Fill() const {
    return _progress ? _progress->FillAmount() : 0.0f;
}

void RoomProgressPanel::StartNewProgressWithIcon(Icon icon) {
    SetActive(_iconFurniture, icon == Icon::Furniture);
    SetActive(_iconBrush, icon == Icon::Brush);
    SetActive(_iconBox, icon == Icon::Box);
    engine::Transform& transform = GetTransform();
    // Ends a pop still running from the previous start, which would otherwise fight the new one
    // over the scale.
    engine::Tweens::Kill(engine::TweenId(this));
    transform.SetLocalScale(engine::Vector3(StartScale, StartScale, StartScale));
    engine::TransformTweens::Scale(transform, 1.0f, StartDuration)
        .SetEase(engine::Ease::OutQuad)
        .SetId(engine::TweenId(this));
    // The target is cleared along with the fill; otherwise HandleUpdate would pull the bar back
    // towards the old stage's progress.
    _targetProgress = 0.0f;
    if (_progress) {
        _progress->SetFillAmount(0.0f);
    }
}

void RoomProgressPanel::SetProgress(float progress, bool noAnimation) {
    // Tiny progress stays visible: 0.03 becomes 0.08. Exactly 0 is left alone, so a bar can still
    // be empty.
    if (progress > 0.0f && progress < MinimumVisibleProgress) {
        progress = MinimumVisibleProgress;
    }
    // Set in the jump case too, so that HandleUpdate finds no gap and the bar stays where it was
    // put.
    _targetProgress = progress;
    if (noAnimation && _progress) {
        _progress->SetFillAmount(progress);
    }
}

void RoomProgressPanel::HandleUpdate() {
    if (_progress) {
        const float fill = _progress->FillAmount();
        // Closes a tenth of the gap per frame, so steps shrink as the bar nears the target: from 0
        // towards 0.5 it goes to 0.05, then 0.095.
        _progress->SetFillAmount(fill + (_targetProgress - fill) * FillFollowFactor);
    }
}

void RoomProgressPanel::ShowPopup(Popup popupType) {
    // The text switches immediately, even if a bubble from an earlier call is still up; only the
    // bubble waits for the delay.
    SetActive(_packTxt, popupType == Popup::Pack);
    SetActive(_removeFurnitureTxt, popupType == Popup::RemoveFurniture);
    SetActive(_customizeText, popupType == Popup::Customize);
    SetActive(_newFurnitureTxt, popupType == Popup::NewFurniture);
    SetActive(_unpackTxt, popupType == Popup::Unpack);
    // Each call pops the bubble in once; the later pop-in restarts the bubble's own shrink.
    engine::Tweens::Delay(*this, PopupDelay, [this] { ShowPopupBubble(); });
}

void RoomProgressPanel::ShowPopupBubble() {
    if (!_popup) {
        return;
    }
    engine::SceneObject& popup = *_popup;
    engine::Transform& transform = popup.GetTransform();
    popup.SetActive(true);
    // Both tweens below carry this id, so a repeated pop-in also cancels the pending shrink of the
    // one before, which would otherwise hide the new bubble early.
    engine::Tweens::Kill(engine::TweenId(&popup));
    transform.SetLocalScale(engine::Vector3::Zero());
    engine::TransformTweens::Scale(transform, 1.0f, PopupShowDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUnscaled(true)
        .SetId(engine::TweenId(&popup));
    engine::Ref<engine::SceneObject> bubble(popup);
    // The delay counts from now, not from the end of the pop-in: at normal speed the bubble stands
    // at full size for about 2.5 s.
    engine::TransformTweens::Scale(transform, 0.0f, PopupHideDuration)
        .SetEase(engine::Ease::InBack)
        .SetDelay(PopupHideDelay)
        .SetId(engine::TweenId(&popup))
        .OnComplete([bubble] {
            // The callback holds its own reference and tests it, since the bubble may be gone by
            // the time the shrink ends.
            if (bubble) {
                bubble->SetActive(false);
            }
        });
}

} // namespace stowly
