/*
 * Passes a source's requests on to the audio device when there is one, and asks the device to
 * retune after each volume or pitch change.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

namespace bw {

void AudioSource::Play() {
    Begin(clip, true);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot) {
    Begin(oneShot, false);
}

void AudioSource::Stop() {
    if (const auto& device = Use<Audio>()._device) {
        device->Stop(*this);
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    Retune();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    Retune();
}

void AudioSource::Begin(const std::shared_ptr<const AudioClip>& sound, bool isMain) {
    // Once disabled, a source has already had its `Stop`, which would not reach a sound begun
    // afterwards.
    if (!sound || !IsActiveAndEnabled()) {
        return;
    }
    Audio& audio = Use<Audio>();
    if (audio._device) {
        using enum AudioDevice::Role;
        const AudioDevice::Role mainRole = loop ? MainLoop : Main;
        audio._device->Play(*this, sound, isMain ? mainRole : OneShot);
    }
    // Reached without a device too, so a play is still reported when nothing can sound.
    audio.OnPlay(*sound, _volume, _pitch);
}

void AudioSource::Retune() {
    if (const auto& device = Use<Audio>()._device) {
        device->Retune(*this);
    }
}

} // namespace bw
