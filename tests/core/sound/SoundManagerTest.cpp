/*
 * Checks which clips and vibrations the sound and haptic managers let through, and at what volume.
 * The fixture listens to the audio output and the haptics service and collects what arrives in
 * played and felt. A test calls StartScene before it uses a manager, and calling it again replaces
 * the scene, which shows what carries over from one to the next.
 */
#include "core/sound/SoundManager.h"

#include "content/core/SoundManagers.h"
#include "core/flow/SoundManagerEvents.h"
#include "core/sound/HapticManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/Preferences.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using enum HapticPreset;

class SoundManagerTest : public WorldTest {
protected:
    SoundManager& StartScene(Haptics::Platform platform = Haptics::Platform::IPhone) {
        if (scene) {
            Destroy(*scene);
        }
        // The service is provided anew for the chosen platform, so the listener has to be attached
        // to it again.
        world.Provide<Haptics>(platform).OnPlay.Subscribe(&owner, [this](HapticPreset each) { felt.push_back(each); });
        scene = Instantiate(BuildSoundManagers);
        RunFrames();
        return *SoundManager::Instance();
    }
    std::vector<HapticPreset> VibrateEveryWay() {
        HapticManager::Instance()->FrequentVibrate();
        HapticManager::Instance()->ShootVibrate();
        HapticManager::Instance()->LightImpact();
        // Hands over what was felt and leaves the list empty, so the next call reports its own
        // vibrations alone.
        return std::exchange(felt, {});
    }
    void SetUp() override {
        Use<Audio>().OnPlay.Subscribe(
            &owner, [this](const AudioClip& clip, float volume, float) { played.emplace_back(&clip, volume); });
    }

    Ref<SceneObject> scene;
    std::vector<std::pair<const AudioClip*, float>> played;
    std::vector<HapticPreset> felt;
};

TEST_F(SoundManagerTest, ASavedMuteWaitsForTheLevelsSettingsPanel) {
    Use<Preferences>().SetInt("SOUND_STATE", 0);
    StartScene();
    // The stored 0 is not applied when the scene starts: the listener volume is still 1.
    EXPECT_EQ(Use<Audio>().ListenerVolume(), 1);
}

TEST_F(SoundManagerTest, TheThreeBurstSoundsShareOneGuard) {
    SoundManager& sound = StartScene();
    sound.PlayDiamondSound();
    RunFrames(2);
    sound.PlayDiamondSound();
    sound.PlayKeyboardSound();
    sound.PlayVoxelSound(true);
    EXPECT_THAT(played, SizeIs(1));
    // A blocked PlayVoxelSound(true) must not vibrate either; the vibration belongs to a sound
    // that really plays.
    EXPECT_THAT(felt, IsEmpty());

    RunFrames(2);
    sound.PlayVoxelSound(true);
    sound.PlayDiamondSound();
    EXPECT_THAT(played, SizeIs(2));
    EXPECT_THAT(felt, ElementsAre(LightImpact));

    // The voxel sound holds the guard for longer than the diamond sound did, so the wait is the
    // clip's own length plus one frame.
    RunSeconds(sound._voxelAudioClip->Length() + FrameTime);
    sound.PlayKeyboardSound();
    EXPECT_THAT(played, SizeIs(3));
}

TEST_F(SoundManagerTest, EachSoundSetsItsOwnVolume) {
    SoundManager& sound = StartScene();
    sound.PlayAircraftExplosionSound();
    sound.PlayEnemyHitSound();
    // The aircraft borrows the tank's explosion at half its volume, while a single enemy hit
    // starts two clips together.
    EXPECT_THAT(played, ElementsAre(Pair(sound._tankExplosionAudioClip.get(), sound._volumeTankExplosion / 2),
                                    Pair(sound._enemyHitAudioClip.get(), sound._volumeEnemyHit),
                                    Pair(sound._enemyHitAudioClip2.get(), sound._volumeEnemyHit)));
}

TEST_F(SoundManagerTest, SwitchingSoundOffSilencesTheOutputAcrossScenes) {
    Use<Audio>().OpenLoopback();
    // Rendering comes after the sound is started, so the peak of the samples tells whether the
    // gate was audible at the output. Counting OnPlay calls would not show that.
    const auto loudestOfAGate = [](SoundManager& sound) {
        sound.PlayGateSound();
        std::vector<float> samples(AudioClip::SampleRate);
        Use<Audio>().Render(samples);
        return std::ranges::max(samples);
    };
    StartScene();
    SoundManagerEvents::OnSoundOff();
    SoundManager& next = StartScene();
    EXPECT_LT(loudestOfAGate(next), 1e-4F);
    SoundManagerEvents::OnSoundOn();
    EXPECT_GT(loudestOfAGate(next), 0.2F);
}

TEST_F(SoundManagerTest, HapticsFollowThePlatformAndTheSwitch) {
    StartScene(Haptics::Platform::IPhone);
    EXPECT_THAT(VibrateEveryWay(), ElementsAre(SoftImpact, Success, LightImpact));
    SoundManagerEvents::OnHapticOff();
    EXPECT_THAT(VibrateEveryWay(), IsEmpty());

    Use<Preferences>().SetInt("HAPTIC_STATE", 0);
    StartScene(Haptics::Platform::Android);
    EXPECT_THAT(VibrateEveryWay(), IsEmpty());
    SoundManagerEvents::OnHapticOn();
    // Three requests give two vibrations on Android, against three different presets on the
    // iPhone.
    EXPECT_THAT(VibrateEveryWay(), ElementsAre(LightImpact, LightImpact));
}

} // namespace
} // namespace bw
