#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "ui/controls/QuillButton.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace quillora::ui {

/// A button that gets lower while pressed: its rectangle takes `_pressedHeight` and goes back on release. A
/// non-interactable one ignores presses altogether.
class ClickableQuillButton : public QuillButton {
public:
    /// Stored under "_pressedHeight" (canvas units).
    static void Describe(engine::TypeBuilder<ClickableQuillButton>& type);

    void HandlePointerDown(engine::PointerEventData& data) override;
    void HandlePointerUp(engine::PointerEventData& data) override;

protected:
    void HandleCreated() override;

private:
    float _pressedHeight = 0.0f;
    engine::Ref<engine::RectTransform> _transform;
    float _initHeight = 0.0f;
};

/// A plain toolkit button under a name of its own.
class ClickableQuillButton2 final : public QuillButton {
public:
    static void Describe(engine::TypeBuilder<ClickableQuillButton2>& type) { type.Base<QuillButton>(); }
};

/// A button whose content shrinks while pressed (to `_pressScale` over `_pressDuration` unscaled seconds) and grows
/// back on release. A non-interactable one ignores presses altogether.
class ScalableQuillButton final : public QuillButton {
public:
    /// Stored under "_pressScale", "_pressDuration" and "_contentTransform".
    static void Describe(engine::TypeBuilder<ScalableQuillButton>& type);

    void HandlePointerDown(engine::PointerEventData& data) override;
    void HandlePointerUp(engine::PointerEventData& data) override;

protected:
    void HandleEnabled() override;
    void HandleDestroyed() override;

private:
    void ScaleContent(const engine::Vector3& scale);

    engine::Vector2 _pressScale{0.9f, 0.9f};
    float _pressDuration = 0.1f;
    engine::Ref<engine::SceneObject> _contentTransform;
    engine::Tween _tween;
};

/// A raised button whose top face sinks onto its side face while pressed, by the height the top stands above it.
/// A non-interactable one ignores presses altogether.
class SmartQuillButton final : public QuillButton {
public:
    /// Stored under "_background", "_side", "_top" and "_overlay" (optional).
    static void Describe(engine::TypeBuilder<SmartQuillButton>& type);

    void HandlePointerDown(engine::PointerEventData& data) override;
    void HandlePointerUp(engine::PointerEventData& data) override;

    /// The height the top stands above the side, measured before the first frame.
    float Delta() const { return _delta; }

protected:
    void HandleStarted() override;

private:
    engine::Ref<engine::RectTransform> _background;
    engine::Ref<engine::RectTransform> _side;
    engine::Ref<engine::RectTransform> _top;
    engine::Ref<engine::RectTransform> _overlay;
    float _delta = 0.0f;
    engine::Vector2 _offsetMax;
    engine::Vector2 _offsetMin;
};

} // namespace quillora::ui
