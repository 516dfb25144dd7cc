/*
 * Plays a synthesised tone through the engine's mixer and judges the result by ear, so to speak:
 * by loudness and frequency of the rendered samples. The fixture gives one source the tone as its
 * clip, the tests change the source or the listener, and Listen then renders and measures. Except
 * in the first test, OpenLoopback has to come before the first sound, since without a device the
 * mix is silent.
 */
#include "engine/audio/Audio.h"

#include "engine/Errors.h"
#include "engine/audio/AudioSource.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

constexpr float ToneHz = 500;
constexpr float ToneSeconds = 0.5F;

std::vector<float> Tone() {
    std::vector<float> samples(static_cast<std::size_t>(ToneSeconds * AudioClip::SampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // At an amplitude of 0.2 a few overlapping tones still fit below 1, so the tests can add
        // peaks up before clipping matters.
        samples[i] = 0.2F * std::sin(2 * Pi * ToneHz * static_cast<float>(i) / AudioClip::SampleRate);
    }
    return samples;
}

class AudioTest : public WorldTest {
protected:
    struct Heard {
        float peak = 0;
        float hz = 0;
    };

    AudioTest() { source.clip = std::make_shared<AudioClip>(ToneSeconds, Tone); }

    /// Mixes a tenth of a second and measures its second half, when changes have settled.
    Heard Listen() {
        std::vector<float> samples(AudioClip::SampleRate / 20);
        audio.Render(samples);
        audio.Render(samples);
        Heard heard;
        // The buffer is a twentieth of a second, so one upward zero crossing counts for 20 Hz. The
        // 500 Hz tone crosses 25 times, giving 500; one crossing lost at the buffer's edge gives
        // 480, which is why the tests allow an error of 21.
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.peak = std::max(heard.peak, std::abs(samples[i]));
            heard.hz += samples[i - 1] < 0 && samples[i] >= 0 ? 20 : 0;
        }
        return heard;
    }

    Audio& audio = Use<Audio>();
    AudioSource& source = NewObject().Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceNothingIsSynthesised) {
    // The clip's generator throws, so the test fails if the samples are made at all.
    source.PlayOneShot(std::make_shared<AudioClip>(1, []() -> std::vector<float> { throw GameError("synthesised"); }));
    EXPECT_EQ(Listen().peak, 0);
}

TEST_F(AudioTest, VolumeAndPitchReachWhatIsAlreadyPlaying) {
    audio.OpenLoopback();
    source.PlayOneShot(source.clip);
    const Heard plain = Listen();
    ASSERT_GT(plain.peak, 0.1F);
    EXPECT_NEAR(plain.hz, ToneHz, 21);

    source.SetVolume(0.5F);
    source.SetPitch(2);
    const Heard retuned = Listen();
    EXPECT_NEAR(retuned.peak, plain.peak / 2, 0.01F);
    EXPECT_NEAR(retuned.hz, 2 * ToneHz, 21);

    // The first Listen used 0.1 seconds of the half-second tone and the second, at double pitch,
    // 0.2. There is still tone left to play, so the silence comes from the listener's volume.
    audio.SetListenerVolume(0);
    EXPECT_LT(Listen().peak, 1e-4F);
}

TEST_F(AudioTest, OneShotsPileUpWithoutClippingWhileTheMainClipRestarts) {
    audio.OpenLoopback();
    source.Play();
    const float single = Listen().peak;
    source.Play();
    EXPECT_NEAR(Listen().peak, single, 0.01F);
    // A tenth of a second holds 50 whole cycles of the tone, so a sound started after a Listen is
    // in phase with the one already playing, and the two peaks add up to twice the single one.
    source.PlayOneShot(source.clip);
    EXPECT_NEAR(Listen().peak, 2 * single, 0.02F);
    for (int i = 0; i < 100; ++i) {
        source.PlayOneShot(source.clip);
    }
    EXPECT_THAT(Listen().peak, testing::AllOf(testing::Gt(3 * single), testing::Le(1.01F)));
}

TEST_F(AudioTest, ALoopOutlastsAFloodOfOneShotsButNotItsObject) {
    audio.OpenLoopback();
    source.loop = true;
    source.Play();
    for (int i = 0; i < 100; ++i) {
        source.PlayOneShot(source.clip);
    }
    // A full second outlasts the half-second one-shots, so what is heard afterwards can come only
    // from the loop.
    std::vector<float> aSecond(AudioClip::SampleRate);
    audio.Render(aSecond);
    EXPECT_GT(Listen().peak, 0.05F);
    Destroy(source.object);
    RunFrames();
    EXPECT_LT(Listen().peak, 1e-4F);
}

} // namespace
} // namespace bw
