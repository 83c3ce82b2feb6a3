/*
 * Turns the buttons of one slot into two events, OnSelect for a preview and OnApply for a
 * confirmation, without touching the variant itself. Which button is visible follows from two
 * flags, whether the slot has an unlock button and whether the object's reward was granted,
 * together with the last call to Select or Deselect. SetCustomizable has to come before those
 * calls, since it reads the granted flag from the save.
 */
#include "game/customisation/CustomizePanelItem.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/customisation/ICustomizable.h"
#include "game/records/GameSaveData.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "ui/controls/QuillButton.h"

namespace stowly {
namespace {

// Accepts null, so a slot built without one of the buttons needs no check at the calls.
void SetShown(const engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetSceneObject().SetActive(shown);
    }
}

} // namespace

void CustomizePanelItem::Describe(engine::TypeBuilder<CustomizePanelItem>& type) {
    type.Field("_adButton", &CustomizePanelItem::_adButton);
    type.Field("_bgButton", &CustomizePanelItem::_bgButton);
    type.Field("_selectButton", &CustomizePanelItem::_selectButton);
    type.Field("_applyButton", &CustomizePanelItem::_applyButton);
    type.Field("_bg", &CustomizePanelItem::_bg);
    type.Field("_content", &CustomizePanelItem::_content);
    type.Field("_defaultColor", &CustomizePanelItem::_defaultColor);
    type.Field("_selectedColor", &CustomizePanelItem::_selectedColor);
}

void CustomizePanelItem::HandleCreated() {
    // Having an unlock button is what makes a slot a locked one; there is no separate setting for
    // it.
    _rewardedVariant = static_cast<bool>(_adButton);
    if (TicketRewardedVideoButtonModule* ad = _adButton.Get()) {
        ad->SetAdsPlacement(RewardedPlacement);
        ad->SetTicketPlacement(RewardedPlacement);
        ad->TicketAdUseCompleted.Subscribe(*this, &CustomizePanelItem::OnAdCompleted);
        SetShown(ad, false);
    }
    if (_bgButton) {
        _bgButton->OnClick.Subscribe(*this, [this] { OnSelect.Raise(*this); });
    }
    if (_selectButton) {
        _selectButton->OnClick.Subscribe(*this, [this] {
            // The order matters: OnSelect makes the panel apply the variant, and OnApply then
            // closes it. The other way round the panel would have let go of the object and the
            // selection would be ignored.
            OnSelect.Raise(*this);
            OnApply.Raise(*this);
        });
    }
    if (_applyButton) {
        _applyButton->OnClick.Subscribe(*this, [this] { OnApply.Raise(*this); });
    }
    SetShown(_selectButton.Get(), false);
    SetShown(_applyButton.Get(), false);
    MeasureContent();
}

// Corners 0 and 2 are diagonal, so their distances along x and z give the background's extent.
// With 2 along x and 1 along z the box is (1.6, 1.6, 0.8). Without a background or its rect the
// previous size stays.
void CustomizePanelItem::MeasureContent() {
    const engine::Graphic* bg = _bg.Get();
    const engine::RectTransform* rect =
        bg != nullptr ? bg->GetSceneObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    const auto corners = rect->WorldCorners(); // bottom left, top left, top right, bottom right
    const float w = std::abs(corners[2].x - corners[0].x);
    const float d = std::abs(corners[2].z - corners[0].z);
    _contentWorldSize = engine::Vector3(ContentShare * w, ContentShare * w, ContentShare * d);
}

void CustomizePanelItem::SetCustomizable(ICustomizable& customizable) {
    _customizable = &customizable;
    // A screen-space canvas is placed in the layout pass after the slot was created: measure where it stands now.
    MeasureContent();
    const auto save = GameSaveData::Instance();
    // Without a save the slot counts as not unlocked. The key belongs to the object, not to the
    // slot, so one unlock covers all its slots.
    _rewardWasGranted = save != nullptr && save->IsCustomizeRewardedWasShown(customizable.RewardedWasShownSaveKey());
}

bool CustomizePanelItem::ShowRewardButton() const {
    return _rewardedVariant && !_rewardWasGranted;
}

void CustomizePanelItem::HideButtons() {
    SetShown(_adButton.Get(), false);
    SetShown(_selectButton.Get(), false);
    SetShown(_applyButton.Get(), false);
}

void CustomizePanelItem::Select() {
    if (_bg) {
        _bg->SetColor(_selectedColor);
    }
    // Hiding all three first leaves one button at most, whatever was shown before.
    HideButtons();
    if (ShowRewardButton()) {
        SetShown(_adButton.Get(), true);
    } else {
        SetShown(_applyButton.Get(), true);
    }
}

void CustomizePanelItem::Deselect() {
    if (_bg) {
        _bg->SetColor(_defaultColor);
    }
    HideButtons();
    if (ShowRewardButton()) {
        SetShown(_adButton.Get(), true);
    } else {
        SetShown(_selectButton.Get(), true);
    }
}

void CustomizePanelItem::Show(float duration, float delay) {
    GetSceneObject().SetActive(true);
    engine::Transform& transform = GetTransform();
    // A pop-in still running from an earlier opening would go on writing the scale against the new
    // one.
    engine::Tweens::KillTarget(transform);
    // Set at once and not by the tween, so the slot stays invisible while its delay runs.
    transform.SetLocalScale(engine::Vector3::Zero());
    engine::TransformTweens::Scale(transform, 1.0f, duration)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUnscaled(true);
    if (TicketRewardedVideoButtonModule* ad = _adButton.Get()) {
        ad->Initialize({}, {});
    }
}

// A ticket and a video count the same; only completion matters, and an abandoned one leaves the
// slot locked.
void CustomizePanelItem::OnAdCompleted(bool isTicket, bool isWatched) {
    if (!isWatched) {
        return;
    }
    if (ICustomizable* customizable = _customizable.Get()) {
        if (const auto save = GameSaveData::Instance()) {
            save->SaveCustomizeRewardedWasShown(customizable->RewardedWasShownSaveKey());
        }
    }
    // Set before the events, because the panel answers OnSelect with Select, which would otherwise
    // show the unlock button again. The other slots pick the unlock up from the save at their next
    // SetCustomizable.
    _rewardWasGranted = true;
    OnSelect.Raise(*this);
    OnApply.Raise(*this);
}

void CustomizePanelItem::Clear() {
    engine::Transform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    engine::SceneObject& object = content->GetSceneObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        engine::SceneObject::Destroy(object.Child(i));
    }
}

} // namespace stowly
