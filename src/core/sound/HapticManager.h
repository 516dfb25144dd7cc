#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

enum class HapticPreset;

/// Plays the vibrations that suit the platform: `HapticManager::Instance()->ShootVibrate()`. There is one in every
/// scene. It follows the player's haptics switch.
class HapticManager final : public Singleton<HapticManager> {
public:
    /// The preference that holds the switch: 1 (the default) is on.
    static constexpr std::string_view StateKey = "HAPTIC_STATE";

    /// Whose presets to play. On a phone these are set at the start; elsewhere they stay as wired.
    bool enableAndroid = false;
    bool enableiOS = false;

    /// For pickups, gates, upgrades and tabs.
    void FrequentVibrate();
    void ShootVibrate();
    /// For things that come in bursts; only on an iPhone.
    void LightImpact();

    void EnableHaptic() { isDisabled = false; }
    void DisableHaptic() { isDisabled = true; }

private:
    void OnEnable() override;
    void OnStart() override;
    void Play(HapticPreset preset, bool isForThisPlatform) const;

    bool isDisabled = false;
};

} // namespace bw
