/*
 * Plays rumble through SDL's haptic devices. Motor finds and opens a device on first need and
 * keeps it in one shared state, which Vibrate, Stop and Close then use.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <limits>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// `searched` tells "not looked yet" from "none found"; `subsystem` records a start that Close must
// balance even when no motor turned up.
struct Device {
    bool searched = false;
    bool subsystem = false;
    SDL_Haptic* haptic = nullptr;
};

Device& State() {
    static Device device;
    return device;
}

SDL_Haptic* OpenRumble() {
    const int count = SDL_NumHaptics();
    for (int index = 0; index < count; ++index) {
        SDL_Haptic* haptic = SDL_HapticOpen(index);
        if (haptic == nullptr) {
            continue;
        }
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            return haptic;
        }
        // An unsuitable device is closed before the next is tried; the one returned stays open
        // until Close.
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

SDL_Haptic* Motor() {
    Device& device = State();
    if (!device.searched) {
        // Set before the outcome is known, so a failed search isn't repeated or logged again until
        // Close.
        device.searched = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
            device.subsystem = true;
            device.haptic = OpenRumble();
        }
        if (device.haptic == nullptr) {
            Log::Info("No vibration motor; haptic feedback is off on this device.");
        }
    }
    return device.haptic;
}

} // namespace

bool Haptics::IsAvailable() {
    return Motor() != nullptr;
}

bool Haptics::Vibrate(std::int64_t milliseconds, float strength) {
    SDL_Haptic* haptic = Motor();
    if (haptic == nullptr) {
        return false;
    }
    constexpr std::int64_t longest = std::numeric_limits<Uint32>::max();
    const auto length = static_cast<Uint32>(std::clamp<std::int64_t>(milliseconds, 1, longest));
    const float level = strength > 0.0f ? std::min(strength, 1.0f) : 0.0f; // NaN reads as 0
    return SDL_HapticRumblePlay(haptic, level, length) == 0;
}

void Haptics::Stop() {
    // Reads the state directly, so stopping never sets off a search.
    if (SDL_Haptic* haptic = State().haptic) {
        SDL_HapticRumbleStop(haptic);
    }
}

void Haptics::Close() {
    Device& device = State();
    if (device.haptic != nullptr) {
        // The device must go before its subsystem is shut down.
        SDL_HapticClose(device.haptic);
    }
    if (device.subsystem) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    device = Device{};
}

} // namespace engine
