#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The device's language. Main thread only.
class Locale {
public:
    /// A two-letter lower-case code such as "de": the one set with `SetLanguageCode`, else the environment's (the
    /// first usable entry of LANGUAGE, else the first of LC_ALL, LC_MESSAGES and LANG that is set, so that "C" there
    /// means no language), else the system's first preferred language; "en" when none is known.
    static std::string LanguageCode();
    /// Fixes the language (the driver uses "en"); an empty code goes back to the device's.
    static void SetLanguageCode(std::string_view code);

    /// The two-letter language of a locale name such as "pt_BR.UTF-8" or "de-CH"; empty for "C", "POSIX" and others.
    static std::string LanguageOf(std::string_view locale);

    static constexpr std::string_view Fallback = "en";
};

} // namespace engine
