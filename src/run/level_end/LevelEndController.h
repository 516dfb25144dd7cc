#pragma once

#include "core/data/LevelEndWeaponProperties.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "run/level_end/LevelEndGateType.h"

namespace bw {

class LevelEndBullet;
class LevelEndCannon;
class LevelEndCanvasController;
class LevelEndIndicatorController;
class LevelEndMovement;
class LevelEndPopups;
class LevelEndShooter;
class LevelEndWeapon;
class ParticleSystem;
class SnakeController;
struct LevelEndData;

/// Marks the root of a layout: the gates, platforms and chest behind the finish line.
class LevelEndPrefab final : public Component {};

/// Runs the level end. When the formation enters its trigger it stops it on the finish line, loads its bullets into
/// the weapon, whose year grows with each, and sends the gun off through the layout. Everything that changes the gun
/// goes through here, and it keeps the level-end record up to date. No list below may be empty.
class LevelEndController final : public Singleton<LevelEndController> {
public:
    float _totalFillDuration = 1;
    /// How many bullet icons fly to the year strip.
    int _bulletAnimationPoolCount = 1;
    /// By `LevelEndData::LevelPrefabIndex`; the last one repeats.
    std::vector<Template<LevelEndPrefab>> _levelEndPrefabs;
    Ref<Transform> _gunModelParent;
    Ref<Transform> _finishLine;
    /// Built hidden; it takes over as the formation arrives.
    Ref<SceneObject> _loadingCam;
    /// Where loaded bullets are put away.
    Ref<Transform> _gunParent;
    Ref<LevelEndShooter> _levelEndShooter;
    Ref<LevelEndMovement> _levelEndMovement;
    Ref<LevelEndIndicatorController> _levelEndIndicatorController;
    /// The gun fires one of these, drawn anew at every gate. The last of several is never drawn.
    std::vector<Template<LevelEndBullet>> _levelEndBullets;
    Template<LevelEndBullet> _burningBullet;
    /// The finishes of the late weapons.
    TexturePtr _weaponAtlas01;
    TexturePtr _weaponAtlas02;
    TexturePtr _weaponAtlas03;
    Ref<ParticleSystem> _newGunParticle;
    Ref<LevelEndCannon> _levelEndCannon;
    Ref<LevelEndPopups> _levelEndPopups;
    /// The models that the chests give the extra guns, in order, and their pictures.
    std::vector<Template<>> _levelEndDoubleGunPrefabs;
    std::vector<SpritePtr> _levelEndDoubleGunSprites;

    Event<> OnDoubleGunTaken;
    Event<> OnTripleGunTaken;
    Event<> OnCannonTaken;

    /// What is granted before the gun starts is kept for when it does.
    void HandleGateTrigger(LevelEndGateType levelEndGateType, int value, bool showFloatingText);
    /// One extra gun for the rest of this level end, unless there are two already.
    void HandeDoubleWeaponBuy();
    void HandeTripleWeaponBuy();
    void StartLevelEndCannon();

    /// The model of the extra guns: the last chest's.
    const Template<>& GetCurrentLevelEndDoubleWeaponPrefab() const;
    /// The model in the coming chest, and its picture.
    const Template<>& GetNextLevelEndDoubleWeaponPrefab() const;
    const SpritePtr& GetLevelEndDoubleGunRewardSprite() const;
    const SpritePtr& GetNextLevelWeaponSprite() const;
    int AdditionalGunAmount() const { return _additionalGunAmount; }
    int WeaponIndex() const { return _lastCreatedWeaponIndex; }

private:
    enum class Stage { Waiting, Loading, Driving, Ended };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    // The loading, in LevelEndLoading.cpp.
    Routine EndGameStarterSequence(Ref<SnakeController> snake);
    void StopPlayer(SnakeController& snake);
    Routine DistanceCheckToStopPosition(Ref<SnakeController> snake);
    Routine StartJumpingSequence(Ref<SnakeController> snake);
    Routine BulletFillAnimation(Ref<SnakeController> snake);
    void CheckWeaponChangeCondition(double& yearsOfThisWeapon);
    /// False when no column has a bullet to give.
    bool JumpBullet(SnakeController& snake);
    int WholeYear() const { return static_cast<int>(std::floor(_increasingYear)); }

    void StartGun();
    void CalculateWeaponProperties();
    void RestartShooting();
    /// The burning bullet, or any but the last of the others.
    void SelectBullet(bool isBurning);
    /// All that a gate does but move the year.
    void ApplyGateEffect(LevelEndGateType type, float value, LevelEndWeaponProperties& gun);
    void SetAdditionalGuns(int amount);
    /// Replaces the model by the one of the present year.
    void CreateWeapon();
    void SetTextureForMeshRenderers(SceneObject& model, int index) const;

    void ResetPrefabIndex();
    void IncreasePrefabIndex();
    /// Saves the record, unless the level has ended already: the gun can touch two platforms at once.
    void EndWith(const LevelEndData& record);
    void CloseYearIndicator();

    Stage _stage = Stage::Waiting;
    Ref<LevelEndCanvasController> _levelEndCanvasController;
    Ref<LevelEndWeapon> _currentWeapon;
    Template<LevelEndBullet> _selectedLevelEndBullet;
    LevelEndWeaponProperties _currentLevelEndWeaponProperties;
    /// The weapon's year. Thousands of small steps would drift in a float.
    double _increasingYear = 0;
    /// The damage that each change of model brings.
    int _weaponDamageMultiplier = 1;
    int _additionalGunAmount = 0;
    int _lastCreatedWeaponIndex = 0;
    int _snakeHeadIndex = 0;
    bool _hasLevelEndCannon = false;
};

} // namespace bw
