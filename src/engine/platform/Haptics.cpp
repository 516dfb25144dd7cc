/*
 * Plays short rumbles through SDL. OpenHapticDevice stores a device in the world's Haptics, and
 * Play looks up a preset's strength and length for it. While a device is held, so is one reference
 * to SDL's haptic subsystem, which the destructor gives back.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <array>
#include <string_view>

namespace bw {
namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

// In the order of HapticPreset.
constexpr std::array Rumbles{Rumble{0.35F, 20}, Rumble{0.2F, 40}, Rumble{0.7F, 60}};

} // namespace

Haptics::Platform Haptics::ThisPlatform() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") {
        return Platform::Android;
    }
    return name == "iOS" ? Platform::IPhone : Platform::Other;
}

Haptics::~Haptics() {
    // If SDL has been shut down already, it closed the device itself.
    if (_device && SDL_WasInit(SDL_INIT_HAPTIC) != 0) {
        SDL_HapticClose(static_cast<SDL_Haptic*>(_device));
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void Haptics::Play(HapticPreset preset) {
    if (_device) {
        const Rumble rumble = Rumbles.at(static_cast<std::size_t>(preset));
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(_device), rumble.strength, rumble.milliseconds);
    }
    OnPlay(preset);
}

void OpenHapticDevice() {
    Haptics& haptics = Use<Haptics>();
    // With a device already held, this returns before SDL_InitSubSystem, so one reference matches
    // the destructor's one quit.
    if (haptics._device || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return;
    }
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        if (SDL_Haptic* device = SDL_HapticOpen(index)) {
            if (SDL_HapticRumbleInit(device) == 0) {
                haptics._device = device;
                return;
            }
            SDL_HapticClose(device);
        }
    }
    // Gives back the reference taken above; _device is still null, so a later call can try again.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

} // namespace bw
