#pragma once

#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <memory>
#include <span>

namespace bw {

class AudioSource;

/// An open OpenAL device with a fixed set of voices, private to the audio layer. When every voice is busy, the oldest
/// sound that does not loop gives way. It keeps each clip that it has played.
class AudioDevice {
public:
    enum class Role { OneShot, Main, MainLoop };

    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> Open(bool isLoopback);

    AudioDevice(ALCdevice* device, ALCcontext* context, bool isLoopback);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// A main clip takes the place of the source's previous one.
    void Play(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip, Role role);
    /// Applies the source's volume and pitch to all that it is playing.
    void Retune(const AudioSource& source);
    void Stop(const AudioSource& source);
    void SetListenerVolume(float volume);
    /// Only a loopback device gives samples.
    void Render(std::span<float> samples);

private:
    struct Voice {
        ALuint name = 0;
        const AudioSource* source = nullptr;
        Role role = Role::OneShot;
        long startOrder = 0;
    };

    Voice& VoiceFor(const AudioSource& source, Role role);
    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip);

    ALCdevice* _device;
    ALCcontext* _context;
    bool _isLoopback;
    std::array<Voice, 24> _voices;
    std::map<std::shared_ptr<const AudioClip>, ALuint> _buffers;
    long _starts = 0;
};

} // namespace bw
