#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
class Graphic;
class Transform;
} // namespace engine

namespace quillora::ui {
class QuillButton;
}

namespace stowly {

class ICustomizable;
class TicketRewardedVideoButtonModule;

/// One slot of the customise panel: a background that previews its variant, a select button (preview and confirm),
/// an apply button (confirm) and, on a locked slot, a ticket-or-video button that unlocks every locked slot of the
/// shown object for good. Main thread only.
class CustomizePanelItem final : public engine::Component {
public:
    static constexpr const char* RewardedPlacement = "ad_rewarded_customize";
    static constexpr float ContentShare = 0.8f; // of the background's width taken by the icon box

    static void Describe(engine::TypeBuilder<CustomizePanelItem>& type);

    /// Remembers the object and reads from the save whether its locked slots were unlocked already.
    void SetCustomizable(ICustomizable& customizable);
    /// Pops the slot in from scale 0 over `duration` after `delay` seconds (unscaled).
    void Show(float duration, float delay);
    /// Marks the slot chosen: the apply button, or the unlock button while locked.
    void Select();
    /// Marks it not chosen: the select button, or the unlock button while locked.
    void Deselect();
    /// Destroys every icon left under the slot's content.
    void Clear();

    engine::Transform* ContentContainer() const { return _content.Get(); }
    engine::Graphic* Bg() const { return _bg.Get(); }
    /// The button that previews the slot's variant; shown while the slot is not chosen.
    quillora::ui::QuillButton* SelectButton() const { return _selectButton.Get(); }
    /// The button that confirms the slot's variant; shown while the slot is chosen.
    quillora::ui::QuillButton* ApplyButton() const { return _applyButton.Get(); }
    bool RewardWasGranted() const { return _rewardWasGranted; }
    /// The slot has an unlock button and the shown object is not unlocked.
    bool ShowRewardButton() const;
    /// World size of the icon box, equal in width and height, measured from the background when created.
    const engine::Vector3& ContentWorldSize() const { return _contentWorldSize; }

    engine::Event<CustomizePanelItem&> OnSelect;
    engine::Event<CustomizePanelItem&> OnApply;

protected:
    void HandleCreated() override;

private:
    void OnAdCompleted(bool isTicket, bool isWatched);
    void HideButtons();
    void MeasureContent();

    engine::Ref<TicketRewardedVideoButtonModule> _adButton;
    engine::Ref<quillora::ui::QuillButton> _bgButton;
    engine::Ref<quillora::ui::QuillButton> _selectButton;
    engine::Ref<quillora::ui::QuillButton> _applyButton;
    engine::Ref<engine::Graphic> _bg;
    engine::Ref<engine::Transform> _content;
    bool _rewardWasGranted = false;
    engine::Vector3 _contentWorldSize;
    bool _rewardedVariant = false;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _selectedColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Ref<ICustomizable> _customizable;
};

} // namespace stowly
