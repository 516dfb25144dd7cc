#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/World.h"

namespace bw {

enum class HapticPreset { LightImpact, SoftImpact, Success };

/// The vibration motor: `Use<Haptics>().Play(HapticPreset::Success)`. Nothing moves until a device is opened.
class Haptics final : public Service {
public:
    enum class Platform { Android, IPhone, Other };

    static Platform ThisPlatform();

    explicit Haptics(Platform platform = ThisPlatform()) : _platform(platform) {}
    ~Haptics() override;

    /// A preset was asked for, whether or not there is a motor.
    Event<HapticPreset> OnPlay;

    Platform GetPlatform() const { return _platform; }
    void Play(HapticPreset preset);

private:
    friend void OpenHapticDevice();

    Platform _platform;
    void* _device = nullptr; ///< An SDL_Haptic.
};

/// Connects the current world's Haptics to the first device that can rumble, if there is one.
void OpenHapticDevice();

} // namespace bw
