#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/World.h"

#include <memory>
#include <span>

namespace bw {

class AudioClip;
class AudioDevice;

/// The world's sound output: `Use<Audio>().SetListenerVolume(0)`. It is silent until a device is opened, and the game
/// plays the same either way. Sounds are started through an AudioSource.
class Audio final : public Service {
public:
    Audio();
    ~Audio() override;

    /// A source started a clip at this volume and pitch, whether or not anything can be heard.
    Event<const AudioClip&, float, float> OnPlay;

    /// Scales all sound, across scenes; 1 at first.
    float ListenerVolume() const { return _listenerVolume; }
    void SetListenerVolume(float volume);

    /// Mixes into memory instead of a speaker, for tests: each `Render` takes the next mono samples of the mix.
    void OpenLoopback();
    void Render(std::span<float> samples);

private:
    friend class AudioSource;
    friend void OpenAudioDevice();

    void Open(bool isLoopback);

    std::unique_ptr<AudioDevice> _device;
    float _listenerVolume = 1;
};

/// Sends the current world's sound to the default device. Without one it logs that and the game stays silent.
void OpenAudioDevice();

} // namespace bw
