#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Upper and lower case by a language's rules ("tr" maps i to İ, "de" maps ß to SS, Greek drops accents in
/// capitals). `language` is a BCP 47 tag or an ICU locale name; empty or unknown uses the languages-neutral rules.
/// Input may be malformed UTF-8: ill-formed sequences come out as U+FFFD. Any thread.
class CaseMapping {
public:
    static std::string ToUpper(std::string_view text, std::string_view language);
    static std::string ToLower(std::string_view text, std::string_view language);
};

} // namespace engine
