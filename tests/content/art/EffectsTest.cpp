/*
 * Plays each effect in turn and checks that it shows particles, then that it either ends by itself
 * or belongs to the endless ones.
 */
#include "content/art/Effects.h"

#include "support/WorldTest.h"

#include <set>

namespace bw {
namespace {

using EffectsTest = WorldTest;

TEST_F(EffectsTest, EveryOneShotShowsSomethingAndCleansUpAfterItself) {
    const std::set<Effect> endless{Effect::Smoke, Effect::Fire, Effect::Twinkle, Effect::Glow, Effect::Alert};
    // Alert has to stay the last enumerator, or the effects after it go untested.
    for (int index = 0; index <= static_cast<int>(Effect::Alert); ++index) {
        SCOPED_TRACE(index);
        const auto kind = static_cast<Effect>(index);
        const Ref<ParticleSystem> effect = Instantiate(Effects::OneShot(kind));
        RunFrames();
        EXPECT_THAT(FindAll<ParticleSystem>(),
                    testing::Contains(testing::Property(&ParticleSystem::ParticleCount, testing::Gt(0))));
        RunSeconds(3);
        // The reference turns null once the effect is destroyed, so after three seconds only
        // endless effects may remain.
        ASSERT_EQ(effect != nullptr, endless.contains(kind));
        if (effect) {
            effect->Stop();
            RunSeconds(3);
            EXPECT_FALSE(effect);
        }
    }
}

} // namespace
} // namespace bw
