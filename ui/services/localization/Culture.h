#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillora::localization {

/// A culture of the game's own (never the C locale): a name such as "en-US" or "ar", its two-letter language, the
/// direction of its script, its case rules and its decimal separator. A name is a language of two or three letters,
/// optionally followed by "-" and a region of two letters or a script of four; letter case does not matter and is
/// normalised ("EN-us" is "en-US"). The empty culture stands for "none". Values compare by name.
class Culture {
public:
    /// The empty culture.
    Culture() = default;

    /// The culture of that name; `CultureNotFoundError` when the name is no culture.
    static Culture Get(std::string_view name);
    /// The culture of that name, or none.
    static std::optional<Culture> TryGet(std::string_view name);
    /// The usual culture of a two-letter language ("de" gives "de-DE", "ar" gives "ar"); empty for no language.
    static Culture OfLanguage(std::string_view twoLetterLanguage);

    /// The process's current culture, which formatting elsewhere follows; at first the device language's culture.
    static Culture Current();
    static void SetCurrent(const Culture& culture);

    bool IsEmpty() const { return _name.empty(); }
    const std::string& Name() const { return _name; }
    /// The culture's name for people, in English: "German (Germany)" for "de-DE", "Arabic" for "ar"; a language or
    /// region without an English name shows its code. Empty for the empty culture.
    std::string DisplayName() const;
    /// "en" for "en-US"; empty for the empty culture.
    std::string TwoLetterLanguageName() const;
    bool IsRightToLeft() const;
    /// '.' or ',' as the culture writes fractions.
    char DecimalSeparator() const;

    /// The text in upper or lower case by the culture's rules.
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    bool operator==(const Culture& other) const { return _name == other._name; }

private:
    explicit Culture(std::string name) : _name(std::move(name)) {}

    std::string _name;
};

} // namespace quillora::localization
