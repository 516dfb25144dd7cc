/*
 * Holds the world's optional sound device and the listener volume. Without a device the volume is
 * still remembered and rendering gives silence.
 */
#include "engine/audio/Audio.h"

#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"

namespace bw {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::SetListenerVolume(float volume) {
    _listenerVolume = volume;
    if (_device) {
        _device->SetListenerVolume(volume);
    }
}

void Audio::OpenLoopback() {
    Open(true);
}

void Audio::Render(std::span<float> samples) {
    std::ranges::fill(samples, 0.0F);
    if (_device) {
        _device->Render(samples);
    }
}

void Audio::Open(bool isLoopback) {
    // The old device must go first: its destructor clears the current context, which would
    // otherwise be the new device's.
    _device.reset();
    _device = AudioDevice::Open(isLoopback);
    if (!_device) {
        Log::Info("There is no sound device; playing silently");
    }
    SetListenerVolume(_listenerVolume);
}

void OpenAudioDevice() {
    Use<Audio>().Open(false);
}

} // namespace bw
