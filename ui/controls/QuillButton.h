#pragma once

#include <string>

#include "engine/canvas/Button.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "toolkit/haptics/HapticFeedbackType.h"
#include "ui/controls/IQuillUi.h"

namespace engine {
class CanvasGroup;
}

namespace quillora::ui {

/// The toolkit's button: a press plays a click (its own or the default one) and a haptic, a release after a long
/// press plays a second haptic, and it raises its own press and release events. Those run whether or not the button
/// is interactable; the click (`OnClick`) only comes while it is. Main thread only.
class QuillButton : public engine::Button, public IQuillUi {
public:
    /// A press held longer than this many real seconds gets the release haptic too.
    static constexpr double LongPressSeconds = 0.2;

    /// Stored under "_group", "_muteSfx", "_customSfx" (a sound's path), "_pressDownFeedback" and
    /// "_goesUpFeedback" (`HapticFeedbackType` numbers).
    static void Describe(engine::TypeBuilder<QuillButton>& type);

    void HandlePointerDown(engine::PointerEventData& data) override;
    void HandlePointerUp(engine::PointerEventData& data) override;

    /// The canvas group's alpha; 0 without a group, whose writes are ignored.
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    engine::Transform& UiTransform() const override { return GetTransform(); }
    const engine::Lifetime& UiLifetime() const override { return GetLifetime(); }

    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute) { _muteSfx = mute; }
    void SetCustomSfx(std::string path) { _customSfx = std::move(path); }
    void SetFeedbacks(HapticFeedbackType pressDown, HapticFeedbackType goesUp);
    /// Real seconds since start-up of the last press that played a haptic.
    double PressTime() const { return _pressTime; }

    /// Raised on every press and release, with the pointer.
    engine::Event<engine::PointerEventData&> PressedDown;
    engine::Event<engine::PointerEventData&> GoesUp;

protected:
    void HandleCreated() override;

private:
    void PlayClick() const;

    engine::Ref<engine::CanvasGroup> _group;
    bool _muteSfx = false;
    std::string _customSfx;
    HapticFeedbackType _pressDownFeedback = HapticFeedbackType::LightImpact;
    HapticFeedbackType _goesUpFeedback = HapticFeedbackType::SoftLightImpact;
    double _pressTime = 0.0;
};

/// Writes a `HapticFeedbackType` field as its number.
template <class T>
void DescribeHapticField(engine::TypeBuilder<T>& type, std::string name, HapticFeedbackType T::* member) {
    type.Property(
        std::move(name), [member](const T& object) { return static_cast<int>(object.*member); },
        [member](T& object, int value) { object.*member = static_cast<HapticFeedbackType>(value); });
}

} // namespace quillora::ui
