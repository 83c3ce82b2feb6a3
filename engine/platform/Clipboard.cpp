/*
 * Reads and writes text through SDL once its video part is initialised, and otherwise uses a
 * string held by this process.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine {
namespace {

std::string& LocalText() {
    static std::string text;
    return text;
}

bool HasSystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

} // namespace

std::string Clipboard::GetText() {
    if (!HasSystemClipboard()) {
        return LocalText();
    }
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

void Clipboard::SetText(std::string_view text) {
    // The copy also supplies the terminating null that SDL needs and a string_view may lack.
    LocalText() = std::string(text);
    if (HasSystemClipboard()) {
        SDL_SetClipboardText(LocalText().c_str());
    }
}

} // namespace engine
