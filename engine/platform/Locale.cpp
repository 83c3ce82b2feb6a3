#include "engine/platform/Locale.h"

#include <cstdlib>
#include <optional>

#include <SDL.h>

namespace engine {
namespace {

std::string& Override() {
    static std::string code;
    return code;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// The first usable language in a colon-separated priority list such as "de_AT:de:en".
std::string FirstOfList(std::string_view list) {
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        std::string code = Locale::LanguageOf(list.substr(0, colon));
        if (!code.empty() || colon == std::string_view::npos) {
            return code;
        }
        list.remove_prefix(colon + 1);
    }
    return {};
}

/// The language that the user's environment asks messages in, in the order that the C library honours:
/// LANGUAGE's list, then LC_ALL, LC_MESSAGES and LANG. The first variable that is set and not empty decides, and
/// may decide on no language ("C"); absent when none is set.
std::optional<std::string> FromEnvironment() {
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr) {
        if (std::string code = FirstOfList(list); !code.empty()) {
            return code;
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return Locale::LanguageOf(value);
        }
    }
    return std::nullopt;
}

std::string FromPreferredLocales() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return {};
    }
    std::string code = locales[0].language != nullptr ? Locale::LanguageOf(locales[0].language) : "";
    SDL_free(locales);
    return code;
}

} // namespace

std::string Locale::LanguageCode() {
    if (!Override().empty()) {
        return Override();
    }
    const std::optional<std::string> environment = FromEnvironment();
    const std::string code = environment ? *environment : FromPreferredLocales();
    return code.empty() ? std::string(Fallback) : code;
}

void Locale::SetLanguageCode(std::string_view code) {
    Override() = LanguageOf(code);
}

std::string Locale::LanguageOf(std::string_view locale) {
    if (locale.size() < 2 || !IsLetter(locale[0]) || !IsLetter(locale[1])) {
        return {};
    }
    const bool ends =
        locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.' || locale[2] == '@';
    if (!ends) {
        return {};
    }
    std::string code(locale.substr(0, 2));
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return code;
}

} // namespace engine
