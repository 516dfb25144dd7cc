/*
 * Holds a recipe for every game sound and hands out the clips made from them. A recipe pairs a
 * length in seconds with a function that layers tones, noises and bells on a Synth, and the table
 * of recipes is indexed by Sound. SoundClip gets the list of clips through Cached, and each clip
 * carries a closure that runs its recipe when the clip asks for samples. Within a recipe the order
 * counts: Saturate and Room work on what has been added so far, so a layer that comes after them
 * is left as it is.
 */
#include "content/art/sound/Sounds.h"

#include "content/art/sound/Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Cached.h"

#include <array>

namespace bw {
namespace {

using enum Synth::Filter;

// The tuned sounds share one major chord, so that they agree when they overlap.
constexpr float C5 = 523.25F;
constexpr float E5 = 659.26F;
constexpr float G5 = 783.99F;
// An octave doubles the frequency: 2 * 523.25 gives 1046.5 Hz.
constexpr float C6 = 2 * C5;
constexpr float E6 = 2 * E5;
constexpr float G6 = 2 * G5;

void Crowd(Synth& synth) {
    // The pitch falls fast: after 0.05 s it has covered 95% of the way from 900 to 330 Hz and
    // stands near 358 Hz.
    synth.Tone({.hz = {900, 330, 0.05F}, .envelope = {.decay = 0.13F}, .brightness = 0.35F});
    synth.Noise({.hz = {1900}, .envelope = {.attack = 0.001F, .decay = 0.025F, .gain = 0.4F}});
}

void Gate(Synth& synth) {
    synth.Noise({.hz = {500, 3200, 0.3F}, .envelope = {.attack = 0.05F, .decay = 0.25F, .gain = 0.2F}, .resonance = 3});
    float start = 0;
    for (const float note : {C5, G5, C6}) {
        // Each note slides up from 6% below its pitch within about 0.03 s. The notes enter at 0,
        // 0.055 and 0.11 s and ring on over one another.
        synth.Tone({.hz = {note * 0.94F, note, 0.03F},
                    .envelope = {.start = start, .attack = 0.005F, .decay = 0.34F, .gain = 0.7F},
                    .brightness = 0.25F});
        start += 0.055F;
    }
    synth.Room(0.1F);
}

void Bubble(Synth& synth) {
    synth.Tone({.hz = {320, 1250, 0.16F}, .envelope = {.attack = 0.008F, .decay = 0.16F}});
    synth.Tone({.hz = {620, 1900, 0.14F}, .envelope = {.start = 0.06F, .attack = 0.006F, .decay = 0.1F, .gain = 0.3F}});
}

void Diamond(Synth& synth) {
    synth.Bell(C6, {.decay = 0.14F, .gain = 0.7F});
    // The second bell enters while the first still sounds and decays more slowly, so the sound
    // ends on the higher note.
    synth.Bell(G6, {.start = 0.045F, .decay = 0.32F});
    synth.Room(0.06F);
}

void Keyboard(Synth& synth) {
    synth.Noise({.hz = {2600}, .envelope = {.attack = 0.0005F, .decay = 0.022F}, .resonance = 3});
    synth.Tone({.hz = {420, 290, 0.02F}, .envelope = {.attack = 0.001F, .decay = 0.05F, .gain = 0.8F}});
    // A second, softer click. With its attack and 1.3 decays it ends at about 0.067 s, just inside
    // the clip's 0.07 s.
    synth.Noise({.hz = {1700}, .envelope = {.start = 0.032F, .decay = 0.025F, .gain = 0.45F}, .resonance = 4});
}

void Voxel(Synth& synth) {
    synth.Tone({.hz = {470, C5, 0.01F}, .envelope = {.attack = 0.001F, .decay = 0.08F}});
    // An overtone at 2.76 times the note is no whole multiple of it, which makes the tap sound
    // like a struck solid rather than a string. It is gone well before the note.
    synth.Tone({.hz = {2.76F * C5}, .envelope = {.attack = 0.001F, .decay = 0.03F, .gain = 0.4F}});
}

void GunFire(Synth& synth) {
    synth.Noise({.hz = {3400, 1500, 0.04F}, .envelope = {.attack = 0.0005F, .decay = 0.07F}});
    synth.Noise({.filter = LowPass, .hz = {3000, 500, 0.25F}, .envelope = {.decay = 0.5F, .gain = 0.6F}});
    synth.Tone({.hz = {380, 85, 0.05F}, .envelope = {.decay = 0.2F, .gain = 0.9F}, .brightness = 0.2F});
    // Drive comes before the echoes. The other way round it would lift the quiet echoes towards
    // the level of the shot.
    synth.Saturate(2.2F);
    synth.Room(0.14F);
}

void GunFireSingle(Synth& synth) {
    synth.Noise({.hz = {2800, 900, 0.07F}, .envelope = {.attack = 0.0005F, .decay = 0.12F}, .resonance = 1.2F});
    synth.Tone({.hz = {820, 150, 0.04F}, .envelope = {.attack = 0.001F, .decay = 0.12F}, .brightness = 0.3F});
    synth.Saturate(1.8F);
    synth.Room(0.05F);
}

void EnemyHit(Synth& synth) {
    synth.Tone({.hz = {300, 120, 0.06F}, .envelope = {.decay = 0.17F}, .brightness = 0.45F});
    synth.Noise({.filter = LowPass, .hz = {1500, 500, 0.05F}, .envelope = {.decay = 0.08F, .gain = 0.5F}});
    synth.Saturate(1.5F);
}

void EnemyHit2(Synth& synth) {
    // Both layers wait 0.03 s, so a thud started at the same moment is heard first.
    synth.Bell(E6, {.start = 0.03F, .decay = 0.24F, .gain = 0.6F});
    synth.Tone({.hz = {E5}, .envelope = {.start = 0.03F, .decay = 0.16F, .gain = 0.4F}, .brightness = 0.4F});
}

// Rapid-fire weapons use this one too, so it is over quickly.
void TankFire(Synth& synth) {
    synth.Tone({.hz = {260, 62, 0.07F}, .envelope = {.decay = 0.28F}, .brightness = 0.45F});
    synth.Noise({.filter = LowPass, .hz = {2400, 380, 0.12F}, .envelope = {.decay = 0.3F, .gain = 0.9F}});
    synth.Noise({.hz = {1300}, .envelope = {.attack = 0.0005F, .decay = 0.04F, .gain = 0.5F}});
    synth.Saturate(2.4F);
    synth.Room(0.06F);
}

void TankExplosion(Synth& synth) {
    synth.Noise({.filter = LowPass, .hz = {1900, 220, 0.45F}, .envelope = {.attack = 0.006F, .decay = 0.95F}});
    synth.Tone(
        {.hz = {150, 48, 0.2F}, .envelope = {.attack = 0.004F, .decay = 0.6F, .gain = 0.8F}, .brightness = 0.3F});
    synth.Saturate(2.5F);
    synth.Room(0.12F);
}

void TNTExplosion(Synth& synth) {
    synth.Noise({.hz = {2600}, .envelope = {.attack = 0.0005F, .decay = 0.06F}});
    // The body of the blast starts 0.035 s after the crack, which therefore stands out on its own.
    synth.Noise(
        {.filter = LowPass, .hz = {3800, 260, 0.55F}, .envelope = {.start = 0.035F, .attack = 0.012F, .decay = 1.3F}});
    synth.Tone({.hz = {190, 42, 0.25F}, .envelope = {.start = 0.035F, .decay = 0.8F, .gain = 0.9F}});
    synth.Saturate(2.8F);
    // Pieces of the barrel patter down afterwards.
    struct Piece {
        float start, hz;
    };
    // These come after Saturate, so the drive neither squashes them nor lifts them, but before
    // Room, so they echo with the blast.
    for (const auto [start, hz] : {Piece{0.33F, 1500}, {0.44F, 2200}, {0.51F, 1100}, {0.66F, 1800}, {0.8F, 1300}}) {
        // Later pieces are quieter: the gain is 0.21 at 0.33 s and 0.09 at 0.8 s. A start of 0
        // would divide by zero.
        synth.Noise({.hz = {hz}, .envelope = {.start = start, .decay = 0.06F, .gain = 0.07F / start}, .resonance = 9});
    }
    synth.Room(0.14F);
}

void StarSuccess(Synth& synth) {
    float start = 0;
    for (const float note : {G5, C6, E6, G6}) {
        // Each bell is longer and louder than the one before. The starts run 0, 0.04, 0.08, 0.12,
        // so the decay grows from 0.3 to 0.66 s and the gain from 0.6 to 0.84.
        synth.Bell(note, {.start = start, .decay = 0.3F + 3 * start, .gain = 0.6F + 2 * start});
        start += 0.04F;
    }
    synth.Tone({.hz = {C5}, .envelope = {.attack = 0.01F, .decay = 0.5F, .gain = 0.4F}, .brightness = 0.2F});
    synth.Room(0.12F);
}

void Click(Synth& synth) {
    synth.Tone({.hz = {640, 980, 0.025F}, .envelope = {.attack = 0.001F, .decay = 0.07F}, .brightness = 0.15F});
    synth.Noise({.hz = {3600}, .envelope = {.attack = 0.0005F, .decay = 0.01F, .gain = 0.25F}});
}

// A length and the function that fills it. Layers that run past the length are cut, and the fade
// in Finish takes up its last fifth: Crowd's tone would last 0.17 s, but its clip stops at 0.14 s.
struct Recipe {
    float seconds;
    void (*build)(Synth&);
};

// In the order of Sound. The lengths of Keyboard and Voxel also set how fast those two can repeat.
constexpr std::array Recipes{
    Recipe{0.14F, Crowd},       Recipe{0.5F, Gate},         Recipe{0.18F, Bubble},   Recipe{0.36F, Diamond},
    Recipe{0.07F, Keyboard},    Recipe{0.06F, Voxel},       Recipe{0.6F, GunFire},   Recipe{0.18F, GunFireSingle},
    Recipe{0.18F, EnemyHit},    Recipe{0.26F, EnemyHit2},   Recipe{0.34F, TankFire}, Recipe{0.95F, TankExplosion},
    Recipe{1.3F, TNTExplosion}, Recipe{0.75F, StarSuccess}, Recipe{0.08F, Click},
};
// This compares only the number of recipes, not their order. A new Sound needs its recipe at the
// same position in the table.
static_assert(Recipes.size() == static_cast<std::size_t>(Sound::Count));

std::vector<std::shared_ptr<const AudioClip>> MakeClips() {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    clips.reserve(Recipes.size());
    for (const Recipe& recipe : Recipes) {
        // The closure keeps its own copy of the recipe, as it runs after this loop is over. The
        // clip and the Synth take the same length, so the samples fill the clip.
        clips.push_back(std::make_shared<const AudioClip>(recipe.seconds, [recipe] {
            Synth synth(recipe.seconds);
            recipe.build(synth);
            return synth.Finish();
        }));
    }
    return clips;
}

} // namespace

// The enum value is the index into the list, and `at` throws for one outside it, such as
// Sound::Count.
std::shared_ptr<const AudioClip> SoundClip(Sound sound) {
    return Cached("sounds", MakeClips).at(static_cast<std::size_t>(sound));
}

} // namespace bw
