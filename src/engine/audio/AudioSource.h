#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>

namespace bw {

/// Plays clips, which are not placed in space. Its volume and pitch apply to everything it is still playing, and all
/// of that stops when it is disabled or destroyed. A disabled source, or an empty clip, plays nothing.
///
///     auto& source = button.Add<AudioSource>();
///     source.clip = SoundClip(Sound::Click);
///     source.Play();
class AudioSource final : public Component {
public:
    /// The main clip.
    std::shared_ptr<const AudioClip> clip;
    /// Whether `Play` repeats the main clip until it is stopped.
    bool loop = false;

    /// Starts the main clip from its beginning, in place of the one before.
    void Play();
    /// Plays a clip over whatever is playing.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot);
    void Stop();

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Playback speed: 2 is an octave up.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

private:
    void OnDisable() override { Stop(); }
    void Begin(const std::shared_ptr<const AudioClip>& sound, bool isMain);
    void Retune();

    float _volume = 1;
    float _pitch = 1;
};

} // namespace bw
