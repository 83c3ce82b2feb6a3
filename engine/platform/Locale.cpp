#include "engine/platform/Locale.h"

#include <cstdlib>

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
    std::string code = FromPreferredLocales();
    if (code.empty()) {
        const char* lang = std::getenv("LANG");
        code = lang != nullptr ? LanguageOf(lang) : "";
    }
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
