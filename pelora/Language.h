#pragma once

#include <string>
#include <string_view>

namespace pelora {

/// The SDK's languages by its own numeric codes. `Unknown` stands for a device language that the SDK has no code for.
enum class Language : int {
    Unknown = 0,
    Arabic = 1,
    Chinese = 6,
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Hindi = 43,
};

/// The language's name as the SDK spells it ("German"); "Unknown" for codes it does not know.
std::string LanguageName(Language language);

/// The language of a two-letter code such as "de" (any letter case); `Unknown` for codes the SDK lacks.
Language LanguageFromCode(std::string_view twoLetterCode);

} // namespace pelora
