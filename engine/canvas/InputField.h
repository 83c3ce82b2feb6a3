#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"

namespace engine {

class Text;

/// A one-line text field. A tap focuses it; while focused it takes the text typed on the keyboard at its end,
/// Backspace removes the last character, and Enter or a touch elsewhere ends the edit. Each typed character first
/// passes `onValidateInput`, which may refuse it. One field is focused at a time. Main thread only.
class InputField : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    /// Answers the character to insert at `charIndex` (a byte offset into `text`), or 0 to refuse `c`.
    using Validator = std::function<char32_t(const std::string& text, std::size_t charIndex, char32_t c)>;

    /// Raised with the new text after every change, typed or set (not by `SetTextWithoutNotify`).
    Event<const std::string&> OnValueChanged;
    /// Raised with the text when a focused field loses its focus (not when it is disabled or destroyed).
    Event<const std::string&> OnEndEdit;
    /// Consulted for every typed character; empty accepts all.
    Validator onValidateInput;

    const std::string& GetText() const { return _text; }
    /// Replaces the text (cut to the character limit) and raises `OnValueChanged` when it differs.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// Most characters (code points) the field holds; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const;
    /// Takes the keyboard focus from any other field, which ends its edit.
    void ActivateInputField();
    /// Ends the edit, raising `OnEndEdit`; nothing when not focused.
    void DeactivateInputField();

    /// Shows the text; the placeholder shows instead while the text is empty.
    void SetTextComponent(Text* text);
    void SetPlaceholder(Graphic* placeholder);

    void HandlePointerClick(PointerEventData& data) override;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleUpdate() override;

private:
    void Set(std::string text, bool notify);
    void TypeText(const std::string& typed);
    void EraseLastCharacter();
    bool TouchBeganElsewhere() const;
    void ShowText();

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    bool _focusedThisFrame = false;
};

} // namespace engine
