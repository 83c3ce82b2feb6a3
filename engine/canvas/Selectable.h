#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic;
class ISprite;

/// How a selectable shows its state.
enum class SelectionTransition { None = 0, ColorTint = 1, SpriteSwap = 2, Scale = 3 };

/// The states a selectable shows.
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

/// The tints of the four states, multiplied by `colorMultiplier`, faded over `fadeDuration` unscaled seconds.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    bool operator==(const ColorBlock&) const = default;
    static void Describe(TypeBuilder<ColorBlock>& type);
};

/// Base of the controls a pointer presses: it follows the pointer's enter, press and release, and shows its state
/// on its target graphic by colour, sprite or scale. A selectable is interactable when its own flag is set and
/// no canvas group above says otherwise; a non-interactable one shows the disabled state. Transitions run in
/// unscaled time, so they work while the game's time is stopped.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    /// Its own flag and every canvas group above.
    bool IsInteractable() const;

    SelectionTransition Transition() const { return _transition; }
    void SetTransition(SelectionTransition transition);
    Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    /// Sprites of the highlighted, pressed and disabled states (null keeps the image's own).
    void SetStateSprites(const ISprite* highlighted, const ISprite* pressed, const ISprite* disabled);
    /// Scale of the target's object while pressed, for the scale transition.
    Vector3 PressedScale() const { return _pressedScale; }
    void SetPressedScale(const Vector3& scale) { _pressedScale = scale; }

    SelectionState CurrentState() const;
    bool IsPressed() const { return _pressed; }
    bool IsHighlighted() const { return _hovered; }

    void HandlePointerDown(PointerEventData& data) override;
    void HandlePointerUp(PointerEventData& data) override;
    void HandlePointerEnter(PointerEventData& data) override;
    void HandlePointerExit(PointerEventData& data) override;

    /// Called by canvas groups above when they change.
    void HandleCanvasGroupChanged() { ApplyState(false); }

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleUpdate() override;
    /// Shows the current state, at once or by fading.
    void ApplyState(bool instant);

private:
    void StartColorFade(const Color& target, bool instant);
    void ApplySprite(SelectionState state);
    void ApplyScale(SelectionState state);

    bool _interactable = true;
    SelectionTransition _transition = SelectionTransition::ColorTint;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    const ISprite* _normalSprite = nullptr;
    const ISprite* _highlightedSprite = nullptr;
    const ISprite* _pressedSprite = nullptr;
    const ISprite* _disabledSprite = nullptr;
    Vector3 _pressedScale{0.95f, 0.95f, 1.0f};
    Vector3 _normalScale = Vector3::One();
    bool _pressed = false;
    bool _hovered = false;
    SelectionState _shown = SelectionState::Normal;
    Color _fadeFrom = Color::White();
    Color _fadeTo = Color::White();
    float _fadeElapsed = 0.0f;
    bool _fading = false;
};

void DescribeEnum(EnumBuilder<SelectionTransition>& type);

} // namespace engine
