/*
 * Translates SDL events and quit signals into the engine's input, screen size, quit and pause
 * state. Install hooks a pump into the frame's input step; the pump drains SDL's queue through
 * Dispatch, which passes input to InputDevices and window changes to Screen, Quit or SetPaused.
 * Signals take a detour: the handler only sets a flag, which the next pump turns into a quit. Quit
 * and pause live in one shared state and raise their events only when they change it.
 */
#include "engine/platform/Application.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <string>

#include <SDL.h>

#include "engine/input/InputDevices.h"
#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"

#ifndef NOOKWISE_VERSION
// Used when the build defines no version; Version and EngineVersion both return this macro.
#define NOOKWISE_VERSION "0.0.0"
#endif

namespace engine {
namespace {

constexpr std::string_view ApplicationIdentifier = "nookwise";
constexpr std::string_view ApplicationProductName = "Nookwise";
constexpr std::string_view Platform = "Linux";

// A type that a signal handler may write. Several signals before the next pump merge into one
// quit.
volatile std::sig_atomic_t signalled = 0;

// Raising an event here could allocate or take locks in the middle of interrupted code, so the
// handler does nothing but set the flag.
void OnQuitSignal(int) {
    signalled = 1;
}

struct ApplicationState {
    Event<> quitRequested;
    Event<bool> pauseChanged;
    // Never goes back to false, which makes a quit final and its event a single one.
    bool quit = false;
    bool paused = false;
    bool development = false;
    bool installed = false;
    // SDL's finger ids, by finger slot; 0 marks a free slot.
    std::array<std::int64_t, InputDevices::MaxTouches> fingers{};
};

ApplicationState& State() {
    static ApplicationState* state = new ApplicationState(); // handlers may run during static destruction
    return *state;
}

class PumpSystem final : public FrameSystem {
public:
    void Run(FrameStep) override { Application::PumpEvents(); }
};

// Keys by the names that the game and the driver use; letters and digits are their own names.
std::string KeyName(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return "escape";
    case SDLK_SPACE:
        return "space";
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return "ctrl";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return "shift";
    case SDLK_LALT:
    case SDLK_RALT:
        return "alt";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "enter";
    case SDLK_PAGEUP:
        return "pageup";
    case SDLK_PAGEDOWN:
        return "pagedown";
    default:
        break;
    }
    // SDL's key codes for these keys equal their ASCII characters, so the cast gives the name.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
        return std::string(1, static_cast<char>(key));
    }
    std::string name;
    // Other keys take SDL's name without spaces and in lower case, so "Keypad 1" becomes
    // "keypad1". Only A to Z are lowered, which leaves the bytes of UTF-8 letters intact. A key
    // that SDL has no name for gives an empty string.
    for (const char* c = SDL_GetKeyName(key); *c != '\0'; ++c) {
        if (*c != ' ') {
            name.push_back(static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c));
        }
    }
    return name;
}

// Window points, counted from the top left, to screen pixels from the bottom left.
Vector2 ToPixels(std::uint32_t windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    float scale = 1.0f;
    if (window != nullptr) {
        int pointWidth = 0;
        int pointHeight = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        SDL_GetWindowSize(window, &pointWidth, &pointHeight);
        SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
        // A window that is unknown or reports no width counts points as pixels, which also avoids
        // a division by zero.
        scale = pointWidth > 0 && pixelWidth > 0 ? static_cast<float>(pixelWidth) / pointWidth : 1.0f;
    }
    return {static_cast<float>(x) * scale, static_cast<float>(Screen::Height()) - static_cast<float>(y) * scale};
}

// Gives each finger a small stable slot for as long as it touches, since SDL's ids can be
// arbitrary numbers. A slot is claimed on down, found again by id on each move, and freed on up.
void OnFinger(const SDL_TouchFingerEvent& event) {
    auto& fingers = State().fingers;
    const std::int64_t id = event.fingerId + 1; // keep 0 free for "no finger"
    int slot = -1;
    for (int i = 0; i < InputDevices::MaxTouches; ++i) {
        if (fingers[static_cast<std::size_t>(i)] == id) {
            slot = i;
        }
    }
    // Only a down event may claim a slot; a move or up without one is dropped below.
    if (event.type == SDL_FINGERDOWN && slot < 0) {
        for (int i = 0; i < InputDevices::MaxTouches && slot < 0; ++i) {
            if (fingers[static_cast<std::size_t>(i)] == 0) {
                slot = i;
                fingers[static_cast<std::size_t>(i)] = id;
            }
        }
    }
    if (slot < 0) {
        return; // a fourth finger, or one that began before the window saw it
    }
    // SDL reports fingers as fractions of the window from the top left. On a 1000 by 500 screen,
    // (0.25, 0.2) becomes (250, 400), counted from the bottom.
    const float x = event.x * static_cast<float>(Screen::Width());
    const float y = (1.0f - event.y) * static_cast<float>(Screen::Height());
    const TouchAction action = event.type == SDL_FINGERDOWN     ? TouchAction::Down
                               : event.type == SDL_FINGERMOTION ? TouchAction::Move
                                                                : TouchAction::Up;
    InputDevices::InjectTouch(slot, action, x, y);
    // Freed only after the up was injected under this slot, so the next finger can take it over.
    if (action == TouchAction::Up) {
        fingers[static_cast<std::size_t>(slot)] = 0;
    }
}

// Further buttons, such as those on the side of a mouse, give no value, and Dispatch then ignores
// them.
std::optional<MouseButton> ButtonOf(std::uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    SDL_Window* window = SDL_GetWindowFromID(event.windowID);
    // A hidden window is the driver's: its pause and resume come from the driver alone.
    const bool hidden = window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) != 0;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (window != nullptr) {
            int width = 0;
            int height = 0;
            // Asked for in pixels, because the event itself carries the size in window points,
            // which differ on a scaled display.
            SDL_GL_GetDrawableSize(window, &width, &height);
            Screen::SetSize(width, height);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!hidden) {
            // Released before the pause is announced, so that a key or button held at that moment
            // does not stay held while the window is away. Minimising can bring both events;
            // SetPaused ignores the second.
            InputDevices::InjectReleaseAll();
            Application::SetPaused(true);
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        if (!hidden) {
            Application::SetPaused(false);
        }
        break;
    default:
        break;
    }
}

void OnMouseWheel(const SDL_MouseWheelEvent& event) {
    // SDL negates the wheel's values when the system scrolls in the flipped direction; this undoes
    // it, so that input has one sign everywhere.
    const float flip = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    InputDevices::InjectMouseWheel(event.preciseX * flip, event.preciseY * flip);
}

void Dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        OnWindowEvent(event.window);
        break;
    case SDL_MOUSEMOTION:
        // Mouse events that SDL derives from touches are dropped here and below, since OnFinger
        // already delivers those touches.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const Vector2 at = ToPixels(event.motion.windowID, event.motion.x, event.motion.y);
            InputDevices::InjectMouseMove(at.x, at.y);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const std::optional<MouseButton> button = ButtonOf(event.button.button);
            button && event.button.which != SDL_TOUCH_MOUSEID) {
            InputDevices::InjectMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            OnMouseWheel(event.wheel);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        OnFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The system's key repeats are left out, so a held key is one down and one up. Repeated
        // characters still arrive as text input.
        if (event.key.repeat == 0) {
            InputDevices::InjectKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_TEXTINPUT:
        InputDevices::InjectText(event.text.text);
        break;
    default:
        break;
    }
}

} // namespace

// Must run before SDL starts its event system, which is when SDL decides whether to install its
// own signal handlers.
void Application::Install() {
    ApplicationState& state = State();
    if (state.installed) {
        return;
    }
    state.installed = true;
    // The game answers these itself, so that a quit saves; SDL must not turn them into its own events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Touches and the mouse stay apart: the input devices make the mouse the first finger themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Zeroed flags leave out SA_RESTART, so a blocking read returns with EINTR when a signal
    // comes, and a waiting loop gets to check HasPendingQuitSignal.
    struct sigaction action{};
    action.sa_handler = &OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // Static, so that the pump outlives this call.
    static PumpSystem pump;
    FrameLoop::Add(FrameStep::Input, 0, pump);
}

void Application::PumpEvents() {
    // Without SDL's event system there is nothing to poll, but the signal check below still runs,
    // so a run without a window can be interrupted too.
    if (SDL_WasInit(SDL_INIT_EVENTS) != 0) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            Dispatch(event);
        }
    }
    if (signalled != 0) {
        // Cleared before quitting, so that a signal arriving while the quit handlers run stays
        // pending for the next pump and is not lost.
        signalled = 0;
        Quit();
    }
}

bool Application::HasPendingQuitSignal() {
    return signalled != 0;
}

Event<>& Application::QuitRequested() {
    return State().quitRequested;
}

Event<bool>& Application::PauseChanged() {
    return State().pauseChanged;
}

void Application::Quit() {
    ApplicationState& state = State();
    if (state.quit) {
        return;
    }
    // Set before the event is raised: a handler that calls Quit again returns at once, and one
    // that asks IsQuitRequested gets true.
    state.quit = true;
    state.quitRequested.Raise();
}

bool Application::IsQuitRequested() {
    return State().quit;
}

void Application::SetPaused(bool paused) {
    ApplicationState& state = State();
    if (state.paused == paused) {
        return;
    }
    // Stored first, so handlers that ask IsPaused see the new state.
    state.paused = paused;
    state.pauseChanged.Raise(paused);
}

bool Application::IsPaused() {
    return State().paused;
}

bool Application::IsDevelopmentBuild() {
    return State().development;
}

void Application::SetDevelopmentBuild(bool development) {
    State().development = development;
}

std::string_view Application::Version() {
    return NOOKWISE_VERSION;
}

std::string_view Application::EngineVersion() {
    return NOOKWISE_VERSION;
}

std::string_view Application::ProductName() {
    return ApplicationProductName;
}

std::string_view Application::Identifier() {
    return ApplicationIdentifier;
}

std::string_view Application::PlatformName() {
    return Platform;
}

} // namespace engine
