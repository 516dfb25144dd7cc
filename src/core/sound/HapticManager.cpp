/*
 * Sends each effect to the device as one preset per platform, through Play, which drops it when
 * that platform's flag is off or the player has switched haptics off. The switch is read from the
 * preferences at the start and then follows the haptic events.
 */
#include "core/sound/HapticManager.h"

#include "core/flow/SoundManagerEvents.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/Preferences.h"

namespace bw {

void HapticManager::OnEnable() {
    Listen(SoundManagerEvents::OnHapticOn, &HapticManager::EnableHaptic);
    Listen(SoundManagerEvents::OnHapticOff, &HapticManager::DisableHaptic);
}

void HapticManager::OnStart() {
    const Haptics::Platform platform = Use<Haptics>().GetPlatform();
    if (platform != Haptics::Platform::Other) {
        // Both flags are overwritten, so a phone plays only its own preset whatever was wired.
        enableAndroid = platform == Haptics::Platform::Android;
        enableiOS = platform == Haptics::Platform::IPhone;
    }
    // Any stored value other than 1 counts as off.
    isDisabled = Use<Preferences>().GetInt(StateKey, 1) != 1;
}

void HapticManager::FrequentVibrate() {
    Play(HapticPreset::LightImpact, enableAndroid);
    Play(HapticPreset::SoftImpact, enableiOS);
}

void HapticManager::ShootVibrate() {
    Play(HapticPreset::LightImpact, enableAndroid);
    Play(HapticPreset::Success, enableiOS);
}

void HapticManager::LightImpact() {
    Play(HapticPreset::LightImpact, enableiOS);
}

void HapticManager::Play(HapticPreset preset, bool isForThisPlatform) const {
    if (isForThisPlatform && !isDisabled) {
        Use<Haptics>().Play(preset);
    }
}

} // namespace bw
