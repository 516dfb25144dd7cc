/*
 * Plays audio sources through a set of OpenAL voices made up front. Play picks a voice, assigns it
 * to the source and role, attaches the clip's buffer and starts it; Retune and Stop later find the
 * source's voices by its address. A clip's buffer is made when it is first played and kept until
 * the device closes. The constructor makes its context current, and the voice and buffer calls
 * rely on that.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

namespace bw {
namespace {

bool IsPlaying(ALuint voice) {
    // Stays stopped if the query fails, so such a voice counts as free.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

/// On a machine without a sound card the system's drivers print a page of complaints; we say it in one line instead.
ALCdevice* OpenDefaultDeviceQuietly() {
    // Standard error is shared by the whole process, so it is redirected for the open call alone.
    // If this copy fails, nothing is redirected.
    const int errorOutput = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errorOutput >= 0) {
        dup2(nowhere, STDERR_FILENO);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errorOutput, STDERR_FILENO);
    close(errorOutput);
    close(nowhere);
    return device;
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(bool isLoopback) {
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDefaultDeviceQuietly();
    if (!device) {
        return nullptr;
    }
    // The limiter keeps a pile of explosions from clipping. Nothing is placed in space, so headphones need no filter.
    std::vector<ALCint> settings{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback device has no hardware to take a format from, so it must be told one. Mono floats
    // match what Render receives.
    if (isLoopback) {
        settings.insert(settings.end(), {ALC_FREQUENCY, AudioClip::SampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    // OpenAL reads the list up to a zero.
    settings.push_back(0);
    ALCcontext* context = alcCreateContext(device, settings.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AudioDevice>(device, context, isLoopback);
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : _device(device), _context(context), _isLoopback(isLoopback) {
    alcMakeContextCurrent(context);
    for (Voice& voice : _voices) {
        alGenSources(1, &voice.name);
    }
}

AudioDevice::~AudioDevice() {
    // Voices go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // The context is released before it is destroyed, and the device closes last.
    for (const Voice& voice : _voices) {
        alDeleteSources(1, &voice.name);
    }
    for (const auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void AudioDevice::Play(const AudioSource& source, const std::shared_ptr<const AudioClip>& clip, Role role) {
    Voice& voice = VoiceFor(source, role);
    // Overwrites the former owner, whose Retune and Stop no longer reach this voice.
    voice = {voice.name, &source, role, ++_starts};
    // OpenAL does not let the buffer of a playing source be changed.
    alSourceStop(voice.name);
    alSourcei(voice.name, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(voice.name, AL_LOOPING, role == Role::MainLoop ? AL_TRUE : AL_FALSE);
    // Finds the voice by the source assigned above, and sets volume and pitch before the first
    // sample is heard.
    Retune(source);
    alSourcePlay(voice.name);
}

void AudioDevice::Retune(const AudioSource& source) {
    for (const Voice& voice : _voices) {
        if (voice.source == &source) {
            alSourcef(voice.name, AL_GAIN, source.Volume());
            alSourcef(voice.name, AL_PITCH, source.Pitch());
        }
    }
}

void AudioDevice::Stop(const AudioSource& source) {
    for (Voice& voice : _voices) {
        if (voice.source == &source) {
            alSourceStop(voice.name);
            voice = {voice.name};
        }
    }
}

void AudioDevice::SetListenerVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void AudioDevice::Render(std::span<float> samples) {
    if (_isLoopback) {
        // The call counts frames; in mono, one float is one frame.
        alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
    }
}

AudioDevice::Voice& AudioDevice::VoiceFor(const AudioSource& source, Role role) {
    // The smallest tuple wins, compared from the left with false before true: first a voice that
    // holds this source's main sound, then a silent one, then one that is not a main loop, then
    // the one started earliest. With all voices busy, the oldest sound other than a main loop is
    // cut off. A one-shot replaces nothing by preference, so it can overlap its source's main
    // sound.
    return *std::ranges::min_element(_voices, {}, [&](const Voice& voice) {
        const bool isReplaced = role != Role::OneShot && voice.role != Role::OneShot && voice.source == &source;
        return std::tuple(!isReplaced, IsPlaying(voice.name), voice.role == Role::MainLoop, voice.startOrder);
    });
}

ALuint AudioDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    if (isNew) {
        const std::vector<float> samples = clip->GenerateSamples();
        alGenBuffers(1, &entry->second);
        // OpenAL copies the samples, so the vector may end here. The size is in bytes.
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::SampleRate);
    }
    return entry->second;
}

} // namespace bw
