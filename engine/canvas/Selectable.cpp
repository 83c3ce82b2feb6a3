/*
 * Turns pointer events, the interactable flag and canvas group changes into one visible state on a
 * target graphic. The pointer handlers record a flag and call `ApplyState`, which derives the
 * state, compares it with the last one shown and hands it to the colour, sprite or scale path. A
 * colour change may start a fade, which `HandleUpdate` then advances frame by frame. Enabling
 * captures the resting scale before a state is shown; disabling clears the pointer flags and
 * resets the tint.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"

namespace engine {

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
    type.Field("normalColor", &ColorBlock::normalColor);
    type.Field("highlightedColor", &ColorBlock::highlightedColor);
    type.Field("pressedColor", &ColorBlock::pressedColor);
    type.Field("disabledColor", &ColorBlock::disabledColor);
    type.Field("colorMultiplier", &ColorBlock::colorMultiplier);
    type.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Property("_interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    type.Property("_transition", &Selectable::Transition, &Selectable::SetTransition);
    type.Field("_targetGraphic", &Selectable::_targetGraphic);
    type.Property("_colors", &Selectable::Colors, &Selectable::SetColors);
    type.Property("_pressedScale", &Selectable::PressedScale, &Selectable::SetPressedScale);
}

void DescribeEnum(EnumBuilder<SelectionTransition>& type) {
    type.Value("None", SelectionTransition::None)
        .Value("ColorTint", SelectionTransition::ColorTint)
        .Value("SpriteSwap", SelectionTransition::SpriteSwap)
        .Value("Scale", SelectionTransition::Scale);
}

void Selectable::SetInteractable(bool value) {
    if (_interactable != value) {
        _interactable = value;
        // Below a group that already blocks input the state stays Disabled, so flipping the flag
        // there redraws nothing.
        ApplyState(false);
    }
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::InteractableAt(GetSceneObject());
}

void Selectable::SetTransition(SelectionTransition transition) {
    _transition = transition;
    ApplyState(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic != nullptr ? Ref<Graphic>(*graphic) : Ref<Graphic>();
    // The cast gives null for a null graphic as well as for one that is not an image. The resting
    // sprite is read before `ApplyState`, which may replace it with a state sprite.
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        _normalSprite = image->Sprite();
    }
    ApplyState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyState(true);
}

// The pointers are stored without ownership, so the sprites must outlive their use here.
void Selectable::SetStateSprites(const ISprite* highlighted, const ISprite* pressed, const ISprite* disabled) {
    _highlightedSprite = highlighted;
    _pressedSprite = pressed;
    _disabledSprite = disabled;
    ApplyState(true);
}

// Disabled wins over pressed, and pressed over hovered: a pointer that leaves while held down
// still shows Pressed, and Normal follows only on release.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (_pressed) {
        return SelectionState::Pressed;
    }
    return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

// The flag is recorded even while the control is not interactable; `CurrentState` masks it until
// the control is interactable again.
void Selectable::HandlePointerDown(PointerEventData&) {
    _pressed = true;
    ApplyState(false);
}

void Selectable::HandlePointerUp(PointerEventData&) {
    _pressed = false;
    ApplyState(false);
}

void Selectable::HandlePointerEnter(PointerEventData&) {
    _hovered = true;
    ApplyState(false);
}

void Selectable::HandlePointerExit(PointerEventData&) {
    _hovered = false;
    ApplyState(false);
}

void Selectable::HandleEnabled() {
    if (!_targetGraphic) {
        if (Graphic* graphic = GetComponent<Graphic>()) {
            SetTargetGraphic(graphic);
        }
    }
    // Must come before `ApplyState`, which may scale the object; `ApplyScale` and `HandleDisabled`
    // both work from this resting value.
    if (Graphic* graphic = _targetGraphic.Get()) {
        _normalScale = graphic->GetTransform().LocalScale();
    }
    ApplyState(true);
}

void Selectable::HandleDisabled() {
    // A release or exit may not arrive while disabled, so the flags are dropped here; otherwise
    // the control could come back looking pressed.
    _pressed = false;
    _hovered = false;
    _fading = false;
    if (Graphic* graphic = _targetGraphic.Get()) {
        graphic->SetTint(Color::White());
        if (_transition == SelectionTransition::Scale) {
            graphic->GetTransform().SetLocalScale(_normalScale);
        }
    }
}

void Selectable::HandleUpdate() {
    if (!_fading) {
        return;
    }
    Graphic* graphic = _targetGraphic.Get();
    if (graphic == nullptr) {
        _fading = false;
        return;
    }
    _fadeElapsed += Time::UnscaledDeltaTime();
    // With a duration of 0.1 and 0.025 seconds elapsed, t is 0.25. A duration of zero or less
    // finishes at once instead of dividing by it.
    const float t = _colors.fadeDuration > 0.0f ? Clamp01(_fadeElapsed / _colors.fadeDuration) : 1.0f;
    graphic->SetTint(Color::Lerp(_fadeFrom, _fadeTo, t));
    // The clamp makes the last step exactly 1, so the tint lands on the target before the fade
    // stops.
    _fading = t < 1.0f;
}

void Selectable::ApplyState(bool instant) {
    // Nothing is shown while inactive; `HandleEnabled` applies the state that holds by then.
    if (!IsActiveAndEnabled()) {
        return;
    }
    const SelectionState state = CurrentState();
    // An unchanged state must not restart a running fade. Instant calls pass through, because
    // colours, sprites or the target may have changed while the state did not.
    if (state == _shown && !instant) {
        return;
    }
    _shown = state;
    switch (_transition) {
    case SelectionTransition::ColorTint: {
        // Indexed by the numeric value of `SelectionState`, so the order must match the enum:
        // Pressed is 2 and picks `pressedColor`.
        constexpr Color ColorBlock::* Colors[] = {&ColorBlock::normalColor, &ColorBlock::highlightedColor,
                                                  &ColorBlock::pressedColor, &ColorBlock::disabledColor};
        StartColorFade(_colors.*Colors[static_cast<int>(state)] * _colors.colorMultiplier, instant);
        break;
    }
    case SelectionTransition::SpriteSwap:
        ApplySprite(state);
        break;
    case SelectionTransition::Scale:
        ApplyScale(state);
        break;
    case SelectionTransition::None:
        break;
    }
}

void Selectable::StartColorFade(const Color& target, bool instant) {
    Graphic* graphic = _targetGraphic.Get();
    if (graphic == nullptr) {
        return;
    }
    if (instant || _colors.fadeDuration <= 0.0f) {
        graphic->SetTint(target);
        _fading = false;
        return;
    }
    // Starting from the tint on screen avoids a jump when a fade is interrupted: a release halfway
    // from 1.0 to 0.78 fades back from 0.89.
    _fadeFrom = graphic->Tint();
    _fadeTo = target;
    _fadeElapsed = 0.0f;
    _fading = true;
}

void Selectable::ApplySprite(SelectionState state) {
    auto* image = dynamic_cast<Image*>(_targetGraphic.Get());
    if (image == nullptr) {
        return;
    }
    // Same order as `SelectionState`. A state without its own sprite falls back to the resting
    // one.
    const ISprite* sprites[] = {_normalSprite, _highlightedSprite, _pressedSprite, _disabledSprite};
    const ISprite* sprite = sprites[static_cast<int>(state)];
    image->SetSprite(sprite != nullptr ? sprite : _normalSprite);
}

void Selectable::ApplyScale(SelectionState state) {
    if (Graphic* graphic = _targetGraphic.Get()) {
        // Scaling the captured value, not the current one, keeps repeated presses from
        // compounding: a resting x of 2 with a factor of 0.95 gives 1.9 each time.
        graphic->GetTransform().SetLocalScale(
            state == SelectionState::Pressed ? Vector3::Scale(_normalScale, _pressedScale) : _normalScale);
    }
}

} // namespace engine
