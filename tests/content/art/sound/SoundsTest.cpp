/*
 * Generates the samples of each value below Sound::Count and checks their number, loudness, peak
 * and ends, and that no two sounds are identical.
 */
#include "content/art/sound/Sounds.h"

#include "engine/audio/AudioClip.h"
#include "support/WorldTest.h"

#include <numeric>
#include <set>

namespace bw {
namespace {

using SoundsTest = WorldTest;

TEST_F(SoundsTest, EverySoundIsItsOwnAndAudibleWithoutClippingOrClicks) {
    std::set<std::vector<float>> heard;
    for (int index = 0; index < static_cast<int>(Sound::Count); ++index) {
        SCOPED_TRACE(index);
        const auto clip = SoundClip(static_cast<Sound>(index));
        const std::vector<float> samples = clip->GenerateSamples();
        ASSERT_NEAR(static_cast<float>(samples.size()), clip->Length() * AudioClip::SampleRate, 1);

        // The product of the samples with themselves is their sum of squares, so the root of its
        // mean is the RMS level.
        const float energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0F);
        EXPECT_GT(std::sqrt(energy / static_cast<float>(samples.size())), 0.07F);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 0.9F; }));
        // A clip that begins or ends away from zero would jump there, which is heard as a click.
        EXPECT_NEAR(samples.front(), 0, 0.01F);
        EXPECT_NEAR(samples.back(), 0, 0.01F);
        EXPECT_TRUE(heard.insert(samples).second);
    }
}

} // namespace
} // namespace bw
