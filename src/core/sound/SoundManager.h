#pragma once

#include "engine/math/Rng.h"
#include "engine/scene/Singleton.h"

#include <memory>

namespace bw {

class AudioClip;
class AudioSource;

/// Plays the game's sounds, one operation each: `SoundManager::Instance()->PlayGateSound()`. There is one in every
/// scene. All go through the AudioSource on its object, so each sets the volume and pitch of those still sounding.
class SoundManager final : public Singleton<SoundManager> {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    Clip _crowdAudioClip;
    float _volumeCrowdAudio = 1;
    Clip _gateAudioClip;
    float _volumeGateAudio = 1;
    Clip _bubbleAudioClip;
    float _volumeBubbleAudio = 1;
    Clip _diamondAudioClip;
    float _volumeDiamondClip = 1;
    Clip _keyboardAudioClip;
    float _volumeKeyboardClip = 1;
    Clip _voxelAudioClip;
    float _volumeVoxelAudio = 1;
    Clip _gunFireAudioClip;
    float _volumeGunFire = 1;
    Clip _gunFireSingleAudioClip;
    float _volumeGunFireSingle = 1;
    Clip _enemyHitAudioClip;
    float _volumeEnemyHit = 1;
    Clip _enemyHitAudioClip2;
    Clip _tankFireAudioClip;
    float _volumeTankFire = 1;
    Clip _tankExplosionAudioClip;
    float _volumeTankExplosion = 1;
    Clip _tntExplosionAudioClip;
    float _volumeTNTExplosion = 1;
    Clip _starSuccessAudioClip;
    float _volumeStarSuccess = 1;

    void PlayCrowdSound();
    /// Cuts off the gate sound before it.
    void PlayGateSound();
    void PlayBubbleSound();
    void PlayGunFireSound();
    void PlayGunFireSingleSound();
    void PlayEnemyHitSound();
    void PlayTankFireSound();
    void PlayTankExplosionSound();
    void PlayTNTExplosionSound();
    void PlayStarSuccessSound();
    void PlayAircraftExplosionSound();

    // These three come in bursts, so each does nothing while any of them has only just played.
    void PlayDiamondSound();
    /// The conveyor's clatter.
    void PlayKeyboardSound();
    /// A bullet dropping into the level-end weapon or an ammo box.
    void PlayVoxelSound(bool useHaptic);

    /// These switch all sound of the app, across scenes.
    void EnableSound();
    void DisableSound();

private:
    void OnCreate() override;
    void OnEnable() override;

    void PlayOneShot(const Clip& clip, float volume, float pitch = 1);
    /// False when the guard was already set; else sets it for that long.
    bool TakeGuard(float seconds);
    Routine ReleaseGuard(float seconds);

    Ref<AudioSource> _audioSource;
    /// The guard that the diamond, keyboard and voxel sounds share.
    bool _isPlayingVoxelAudio = false;
    Rng _pitches;
};

} // namespace bw
