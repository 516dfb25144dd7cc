/*
 * Plays the game's sounds through one AudioSource. Most go through PlayOneShot, which sets volume
 * and pitch anew each time, so that no sound inherits those of the last. Sounds that come in
 * bursts must first win a shared guard, which a routine releases after a delay.
 */
#include "core/sound/SoundManager.h"

#include "core/flow/SoundManagerEvents.h"
#include "core/sound/HapticManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

namespace bw {
namespace {

constexpr float LowestPopPitch = 0.53F;
constexpr float HighestPopPitch = 1.3F;
constexpr float HighestDiamondPitch = 1.4F;
constexpr float HighestVoxelPitch = 2;
constexpr float DiamondGuardSeconds = 0.05F;
constexpr float AircraftVolumeShare = 0.5F;

} // namespace

void SoundManager::OnCreate() {
    _audioSource = object.Require<AudioSource>();
}

void SoundManager::OnEnable() {
    Listen(SoundManagerEvents::OnSoundOn, &SoundManager::EnableSound);
    Listen(SoundManagerEvents::OnSoundOff, &SoundManager::DisableSound);
}

void SoundManager::PlayCrowdSound() {
    PlayOneShot(_crowdAudioClip, _volumeCrowdAudio, _pitches.Range(LowestPopPitch, HighestPopPitch));
}

void SoundManager::PlayGateSound() {
    // This path bypasses PlayOneShot, so it has to reset the pitch itself, or the gate would keep
    // a random pitch left by another sound.
    _audioSource->SetVolume(_volumeGateAudio);
    _audioSource->SetPitch(1);
    _audioSource->clip = _gateAudioClip;
    _audioSource->Play();
}

void SoundManager::PlayBubbleSound() {
    PlayOneShot(_bubbleAudioClip, _volumeBubbleAudio, _pitches.Range(LowestPopPitch, HighestPopPitch));
}

void SoundManager::PlayGunFireSound() {
    PlayOneShot(_gunFireAudioClip, _volumeGunFire);
}

void SoundManager::PlayGunFireSingleSound() {
    PlayOneShot(_gunFireSingleAudioClip, _volumeGunFireSingle);
}

void SoundManager::PlayEnemyHitSound() {
    // Two clips are layered for one hit, at the same volume.
    PlayOneShot(_enemyHitAudioClip, _volumeEnemyHit);
    PlayOneShot(_enemyHitAudioClip2, _volumeEnemyHit);
}

void SoundManager::PlayTankFireSound() {
    PlayOneShot(_tankFireAudioClip, _volumeTankFire);
}

void SoundManager::PlayTankExplosionSound() {
    PlayOneShot(_tankExplosionAudioClip, _volumeTankExplosion);
}

void SoundManager::PlayTNTExplosionSound() {
    PlayOneShot(_tntExplosionAudioClip, _volumeTNTExplosion);
}

void SoundManager::PlayStarSuccessSound() {
    PlayOneShot(_starSuccessAudioClip, _volumeStarSuccess);
}

void SoundManager::PlayAircraftExplosionSound() {
    // Borrows the tank's clip at half its volume: a setting of 0.8 plays at 0.4.
    PlayOneShot(_tankExplosionAudioClip, _volumeTankExplosion * AircraftVolumeShare);
}

void SoundManager::PlayDiamondSound() {
    // A short fixed guard instead of the clip's length, so quick pickups may overlap a little.
    if (TakeGuard(DiamondGuardSeconds)) {
        PlayOneShot(_diamondAudioClip, _volumeDiamondClip, _pitches.Range(1.0F, HighestDiamondPitch));
    }
}

void SoundManager::PlayKeyboardSound() {
    // The clip is tested first because its length is needed, and so that an unset clip never takes
    // the guard from the other sounds.
    if (_keyboardAudioClip && TakeGuard(_keyboardAudioClip->Length())) {
        PlayOneShot(_keyboardAudioClip, _volumeKeyboardClip);
    }
}

void SoundManager::PlayVoxelSound(bool useHaptic) {
    if (_voxelAudioClip && TakeGuard(_voxelAudioClip->Length())) {
        PlayOneShot(_voxelAudioClip, _volumeVoxelAudio, _pitches.Range(1.0F, HighestVoxelPitch));
        // Inside the guard, so the vibration is thinned out together with the sound.
        if (useHaptic) {
            HapticManager::Instance()->LightImpact();
        }
    }
}

void SoundManager::EnableSound() {
    // Acts on the listener rather than the source, whose volume every sound sets again and would
    // so undo the mute.
    Use<Audio>().SetListenerVolume(1);
}

void SoundManager::DisableSound() {
    Use<Audio>().SetListenerVolume(0);
}

void SoundManager::PlayOneShot(const Clip& clip, float volume, float pitch) {
    _audioSource->SetVolume(volume);
    _audioSource->SetPitch(pitch);
    _audioSource->PlayOneShot(clip);
}

bool SoundManager::TakeGuard(float seconds) {
    // Reads the old value and sets the guard in one step. A refused call starts no routine, so it
    // does not prolong the guard already running.
    if (std::exchange(_isPlayingVoxelAudio, true)) {
        return false;
    }
    StartRoutine(ReleaseGuard(seconds));
    return true;
}

Routine SoundManager::ReleaseGuard(float seconds) {
    co_await Seconds(seconds);
    _isPlayingVoxelAudio = false;
}

} // namespace bw
