#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/controls/QuillButton.h"

namespace stowly {

/// A button whose content shrinks while it is pressed, on real time. A button that is not interactable ignores
/// presses and releases entirely.
class UniformScalableButton final : public quillora::ui::QuillButton {
public:
    /// Stored as "_pressScale", "_pressDuration" (seconds) and "_contentTransform" (its own transform when unset).
    static void Describe(engine::TypeBuilder<UniformScalableButton>& type);

    void HandlePointerDown(engine::PointerEventData& data) override;
    void HandlePointerUp(engine::PointerEventData& data) override;

    /// The transform that scales; the button's own once enabled without one.
    engine::Transform* ContentTransform() const { return _contentTransform.Get(); }

protected:
    void HandleEnabled() override;
    void HandleDestroyed() override;

private:
    void ScaleContent(float scale);

    float _pressScale = 0.9f;
    float _pressDuration = 0.1f;
    engine::Ref<engine::Transform> _contentTransform;
    engine::Tween _tween;
};

} // namespace stowly
