/*
 * Sets up the game's sound in two parts. BuildSoundManagers gives a scene one object with an audio
 * source, the haptics and a SoundManager, whose clips come from code and whose volumes come from
 * the sound data. BuildButtonClicks makes a source of its own that listens to the clicks of all
 * buttons, apart from any scene's SoundManager.
 */
#include "content/core/SoundManagers.h"

#include "content/art/sound/Sounds.h"
#include "core/sound/HapticManager.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/DataNode.h"
#include "engine/ui/Button.h"
#include "meta/shell/BottomMenuItem.h"

namespace bw {

void BuildSoundManagers(SceneObject& root) {
    SceneObject& object = root.AddChild("Sound");
    // The source is on the object before the managers that share it are added.
    object.Add<AudioSource>();
    object.Add<HapticManager>().enableAndroid = true;

    const DataNode volumes = LoadData("sound").Table("volume");
    // Sets a clip and its volume together, so the two cannot be paired wrongly further down. It
    // holds the volume table by reference and must not be kept beyond this function.
    const auto wire = [&volumes](SoundManager::Clip& clip, float& volume, Sound sound, std::string_view key) {
        clip = SoundClip(sound);
        // The range asked for is 0 to 1, so a volume of 1.5 in the data does not qualify.
        volume = volumes.Float(key, Between(0, 1));
    };
    auto& manager = object.Add<SoundManager>();
    wire(manager._crowdAudioClip, manager._volumeCrowdAudio, Sound::Crowd, "crowd");
    wire(manager._gateAudioClip, manager._volumeGateAudio, Sound::Gate, "gate");
    wire(manager._bubbleAudioClip, manager._volumeBubbleAudio, Sound::Bubble, "bubble");
    wire(manager._diamondAudioClip, manager._volumeDiamondClip, Sound::Diamond, "diamond");
    wire(manager._keyboardAudioClip, manager._volumeKeyboardClip, Sound::Keyboard, "keyboard");
    wire(manager._voxelAudioClip, manager._volumeVoxelAudio, Sound::Voxel, "voxel");
    wire(manager._gunFireAudioClip, manager._volumeGunFire, Sound::GunFire, "gun_fire");
    wire(manager._gunFireSingleAudioClip, manager._volumeGunFireSingle, Sound::GunFireSingle, "gun_fire_single");
    wire(manager._enemyHitAudioClip, manager._volumeEnemyHit, Sound::EnemyHit, "enemy_hit");
    // Set without the helper because this second clip has no volume field or key of its own here.
    manager._enemyHitAudioClip2 = SoundClip(Sound::EnemyHit2);
    wire(manager._tankFireAudioClip, manager._volumeTankFire, Sound::TankFire, "tank_fire");
    wire(manager._tankExplosionAudioClip, manager._volumeTankExplosion, Sound::TankExplosion, "tank_explosion");
    wire(manager._tntExplosionAudioClip, manager._volumeTNTExplosion, Sound::TNTExplosion, "tnt_explosion");
    wire(manager._starSuccessAudioClip, manager._volumeStarSuccess, Sound::StarSuccess, "star_success");
}

void BuildButtonClicks(SceneObject& root) {
    auto& source = root.AddChild("Clicks").Add<AudioSource>();
    source.clip = SoundClip(Sound::Click);
    // The handler uses the source by reference, so it must not be called once the source is gone.
    // The source is also named as the subscriber.
    Button::OnAnyClick.Subscribe(&source, [&source](const Button& button) {
        // The tab bar plays the click itself, and only when the tab changes.
        if (!button.object.Get<BottomMenuItem>()) {
            source.Play();
        }
    });
}

} // namespace bw
