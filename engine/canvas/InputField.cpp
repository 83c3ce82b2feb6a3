/*
 * Runs text editing for the one field that has the keyboard focus, kept in a static reference all
 * fields share. A click or a call focuses a field, and its `HandleUpdate` then reads the keyboard
 * and touches each frame. Changes by typing, erasing or the setters meet in `Set`, which applies
 * the limit, refreshes the display and then notifies. `DeactivateInputField` ends an edit with an
 * event, while disabling the field drops the focus silently.
 */
#include "engine/canvas/InputField.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/input/InputDevices.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;
    return focused;
}

std::size_t CountCodePoints(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size();) {
        Utf8::Decode(text, position);
        ++count;
    }
    return count;
}

// Cuts between code points, never inside one: a limit of 2 leaves the first three bytes of "aéb".
// Zero or less means no limit.
std::string CutToLimit(const std::string& text, int limit) {
    if (limit <= 0) {
        return text;
    }
    std::size_t position = 0;
    for (int count = 0; count < limit && position < text.size(); ++count) {
        Utf8::Decode(text, position);
    }
    return text.substr(0, position);
}

} // namespace

// These are bare fields, so values written through the description skip `Set`: no cut and no
// event. `HandleEnabled` brings them to the display.
void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Selectable>();
    type.Field("_text", &InputField::_text);
    type.Field("_characterLimit", &InputField::_characterLimit);
    type.Field("_textComponent", &InputField::_textComponent);
    type.Field("_placeholder", &InputField::_placeholder);
}

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    // Applies a lower limit to the present text at once, and raises `OnValueChanged` if that cuts
    // something.
    Set(_text, true);
}

bool InputField::IsFocused() const {
    return FocusedField().Get() == this;
}

void InputField::ActivateInputField() {
    if (IsFocused() || !IsActiveAndEnabled()) {
        return;
    }
    // The other field ends first, so its `OnEndEdit` listeners run before this one has the focus.
    if (InputField* other = FocusedField().Get()) {
        other->DeactivateInputField();
    }
    FocusedField() = Ref<InputField>(*this);
    // Spares the next update the touch test, so a touch that began outside the field, say on a
    // button that focuses it, doesn't end the edit at once.
    _focusedThisFrame = true;
    ShowText();
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) {
        return;
    }
    // Cleared before `ShowText`, which brings back the placeholder only for an unfocused field,
    // and before the event, so a listener may focus the field again.
    FocusedField() = Ref<InputField>();
    ShowText();
    // A copy, since a listener may change `_text` during the call.
    const std::string text = _text;
    OnEndEdit.Raise(text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text != nullptr ? Ref<Text>(*text) : Ref<Text>();
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder != nullptr ? Ref<Graphic>(*placeholder) : Ref<Graphic>();
    ShowText();
}

void InputField::HandlePointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::HandleEnabled() {
    Selectable::HandleEnabled();
    ShowText();
}

void InputField::HandleDisabled() {
    // A field that goes away (its window closing, its scene unloading) lets go of the keyboard quietly: what it
    // held has already been reported by `OnValueChanged`.
    if (IsFocused()) {
        FocusedField() = Ref<InputField>();
    }
    Selectable::HandleDisabled();
}

void InputField::HandleUpdate() {
    Selectable::HandleUpdate();
    if (!IsFocused()) {
        return;
    }
    const bool justFocused = _focusedThisFrame;
    _focusedThisFrame = false;
    if (!IsInteractable() || (!justFocused && TouchBeganElsewhere())) {
        DeactivateInputField();
        return;
    }
    // Typing comes before Enter, so characters from the same frame are in the text that
    // `OnEndEdit` reports.
    if (!Input::InputString().empty()) {
        TypeText(Input::InputString());
    }
    if (Input::GetKeyDown("backspace")) {
        EraseLastCharacter();
    }
    if (Input::GetKeyDown("enter")) {
        DeactivateInputField();
    }
}

void InputField::Set(std::string text, bool notify) {
    std::string cut = CutToLimit(text, _characterLimit);
    // Compared after the cut: "help" set on a field holding "hel" with a limit of 3 is no change.
    if (cut == _text) {
        return;
    }
    _text = std::move(cut);
    ShowText();
    if (notify) {
        const std::string copy = _text;
        OnValueChanged.Raise(copy);
    }
}

void InputField::TypeText(const std::string& typed) {
    std::string text = _text;
    for (std::size_t position = 0; position < typed.size();) {
        char32_t c = Utf8::Decode(typed, position);
        // Control characters such as backspace and line breaks are skipped; `HandleUpdate` acts on
        // those keys.
        if (c < U' ') {
            continue;
        }
        if (_characterLimit > 0 && CountCodePoints(text) >= static_cast<std::size_t>(_characterLimit)) {
            break;
        }
        if (onValidateInput) {
            c = onValidateInput(text, text.size(), c);
        }
        if (c != 0) {
            Utf8::Append(text, c);
        }
    }
    // One notification per frame's typing: a validator that reads the field sees each character land.
    Set(std::move(text), true);
}

void InputField::EraseLastCharacter() {
    if (_text.empty()) {
        return;
    }
    // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) to the start of the last code
    // point. In "aé", bytes 61 C3 A9, it stops at C3 and keeps one byte.
    std::size_t start = _text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(_text[start]) & 0xC0u) == 0x80u) {
        --start;
    }
    Set(_text.substr(0, start), true);
}

bool InputField::TouchBeganElsewhere() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    for (int finger = 0; finger < InputDevices::MaxTouches; ++finger) {
        const Touch& touch = Input::GetTouch(finger);
        // Only a new touch counts, so a finger sliding off the field doesn't end the edit. Without
        // a rectangle every new touch is elsewhere.
        if (touch.phase == TouchPhase::Began &&
            (rect == nullptr || !RectTransform::ContainsScreenPoint(
                                    *rect, touch.position, canvas != nullptr ? canvas->EventCamera() : nullptr))) {
            return true;
        }
    }
    return false;
}

void InputField::ShowText() {
    if (Text* text = _textComponent.Get()) {
        text->SetText(_text);
    }
    if (Graphic* placeholder = _placeholder.Get()) {
        // Focus hides the placeholder even while the text is empty. It must sit on an object of
        // its own, or hiding it would switch off the field too.
        placeholder->GetSceneObject().SetActive(_text.empty() && !IsFocused());
    }
}

} // namespace engine
