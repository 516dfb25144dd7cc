/*
 * Builds the level-end gun from the saved record and changes it as gates and offers come in: its
 * model, its properties, its extra guns and its cannon. The year in _increasingYear picks the
 * weapon index, and CreateWeapon swaps the model to match. RestartShooting hands the controller's
 * properties to the shooter, which holds them until StartGun sets the stage to Driving and fires
 * with them from then on. The chest and a platform's death both finish the level through EndWith,
 * which lets the first of them save its record.
 */
#include "run/level_end/LevelEndController.h"

#include "core/data/GameBalance.h"
#include "core/data/WeaponTransferObject.h"
#include "core/flow/GameEvents.h"
#include "core/save/SaveManager.h"
#include "core/util/Saturating.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "run/level_end/LevelEndCanvasController.h"
#include "run/level_end/gun/LevelEndCannon.h"
#include "run/level_end/gun/LevelEndIndicatorController.h"
#include "run/level_end/gun/LevelEndMovement.h"
#include "run/level_end/gun/LevelEndShooter.h"
#include "run/level_end/gun/LevelEndWeapon.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr int MostAdditionalGuns = 2;
constexpr float SpinSeconds = 0.3F;
constexpr Vec3 FacingBack{0, 180, 0};
// The weapon indices at which each atlas takes over, and the last that wears one.
constexpr int FirstOfAtlas01 = 52;
constexpr int FirstOfAtlas02 = 90;
constexpr int FirstOfAtlas03 = 131;
constexpr int LastOfAtlas03 = 171;

template <class T>
const T& ClampedAt(const std::vector<T>& list, int index) {
    // Past either end the nearest entry answers: with four entries, index 7 gives the last and -1
    // the first. The list must have an entry, or the upper bound would be -1.
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

LevelEndData Record() {
    return SaveManager::Instance()->LevelEndData();
}

} // namespace

void LevelEndController::OnCreate() {
    const GameBalance& balance = Use<GameBalance>();
    _levelEndCanvasController = object.Require<LevelEndCanvasController>();
    _levelEndCanvasController->SetProperties(balance.StartYear, balance.YearsBetweenWeapons);
    // StartGun draws no bullet, so the gun keeps this one until HandleGateTrigger draws again.
    SelectBullet(false);
}

void LevelEndController::OnEnable() {
    Listen(GameEvents::OnArriveChest, &LevelEndController::ResetPrefabIndex);
    Listen(GameEvents::OnEndGamePlatformDeath, &LevelEndController::IncreasePrefabIndex);
}

void LevelEndController::OnStart() {
    const LevelEndData record = Record();
    Instantiate(ClampedAt(_levelEndPrefabs, record.LevelPrefabIndex), _finishLine->Position());
    _weaponDamageMultiplier = record.SuccessCount;
    // Must be set before SetAdditionalGuns, whose CreateWeapon derives the first model from it.
    _increasingYear = static_cast<double>(record.BulletYear) + Use<GameBalance>().StartYear;

    // Called even for an amount of 0, because this is what builds the first weapon. A higher count
    // in the record is cut to two guns.
    SetAdditionalGuns(std::min(record.AdditionalWeaponCount, MostAdditionalGuns));
    if (_additionalGunAmount == 1) {
        OnDoubleGunTaken();
    }
    if (SaveManager::Instance()->HasLevelEndCannon()) {
        StartLevelEndCannon();
    }
}

void LevelEndController::StartGun() {
    // Comes first, since RestartShooting and StartLevelEndCannon hold their fire in any other
    // stage.
    _stage = Stage::Driving;
    _levelEndMovement->StartMovement();
    CalculateWeaponProperties();
    RestartShooting();
    // A cannon taken earlier was only activated. This second call makes it shoot, with the
    // properties that have just been worked out.
    if (_hasLevelEndCannon) {
        StartLevelEndCannon();
    }
}

/// Adds to the properties rather than setting them: an offer granted while the gun waits has added its years' damage
/// already, and the player watched a video for it.
void LevelEndController::CalculateWeaponProperties() {
    const GameBalance& balance = Use<GameBalance>();
    const LevelEndWeaponProperties& start = balance.WeaponProperties;
    const LevelEndData record = Record();
    const auto upgrades = [](int count, int step) { return static_cast<float>(SaturatingMultiply(count, step)); };

    // Because fire rate, range and damage are added to, this may run just once per level end; a
    // second run would count the start values and upgrades twice.
    LevelEndWeaponProperties& gun = _currentLevelEndWeaponProperties;
    gun.FireRate += start.StartFireRate + upgrades(record.FireRateUpgradeCount, balance.UpgradeFireRateIncreaseAmount);
    gun.Range += start.StartRange + upgrades(record.FireRangeUpgradeCount, balance.UpgradeFireRangeIncreaseAmount);
    // A base damage of 3 after two successes adds 6. The loading raises the base by one per new
    // weapon, so this has to run after it.
    gun.BulletDamage =
        SaturatingAdd(gun.BulletDamage, SaturatingMultiply(record.WeaponBaseDamage, record.SuccessCount));
    gun.ProjectileSpeed = start.ProjectileSpeed;
    gun.BurningBulletDamageMultiplier = start.BurningBulletDamageMultiplier;
}

void LevelEndController::RestartShooting() {
    // This holds back an ended level too: a late gate still changes the properties but starts no
    // new fire.
    if (_stage != Stage::Driving) {
        // A gun that has not set off holds what it is given, and fires none of it yet.
        _levelEndShooter->CurrentWeaponProperties = _currentLevelEndWeaponProperties;
        return;
    }
    // Losing years can cost more damage than the gun has, and such bullets would mend what they hit.
    int& damage = _currentLevelEndWeaponProperties.BulletDamage;
    damage = std::max(damage, 1);
    _levelEndShooter->StartShooting(*_currentWeapon, _selectedLevelEndBullet, _currentLevelEndWeaponProperties);
}

void LevelEndController::SelectBullet(bool isBurning) {
    _selectedLevelEndBullet =
        isBurning ? _burningBullet : _levelEndBullets[Random::Range(0, static_cast<int>(_levelEndBullets.size()) - 1)];
}

void LevelEndController::HandleGateTrigger(LevelEndGateType levelEndGateType, int value, bool showFloatingText) {
    // From what the shooter fires, which the controller's copy follows.
    LevelEndWeaponProperties gun = _levelEndShooter->CurrentWeaponProperties;
    // Works on the local copy. A DoubleGun gate restarts the shooter in here with the old
    // properties, and the restart at the end of this method puts the new ones in place.
    ApplyGateEffect(levelEndGateType, static_cast<float>(value), gun);
    const float years = YearsOf(levelEndGateType, value);
    _increasingYear += years;
    if (showFloatingText) {
        _levelEndIndicatorController->SetFloatingText(fmt::format("{} {}", years, ToString(levelEndGateType)));
    }
    // HasBurningBullets is not cleared here, so after a burning gate the later ones keep the
    // burning bullet.
    SelectBullet(gun.HasBurningBullets);
    // Twelve months make exactly one year and rebuild the model; 200 days do not. Such smaller
    // steps stay in _increasingYear, and the next rebuild takes them in.
    if (std::abs(years) >= 1) {
        const int indexBefore = _lastCreatedWeaponIndex;
        CreateWeapon();
        // With a multiplier of 3, going from index 4 to 6 adds 6 damage, and falling from 4 to 3
        // takes 3 away. indexBefore has to be read before CreateWeapon overwrites it.
        const int gain = SaturatingMultiply(_weaponDamageMultiplier, _lastCreatedWeaponIndex - indexBefore);
        gun.BulletDamage = SaturatingAdd(gun.BulletDamage, gain);
        _newGunParticle->Play();
    }
    _levelEndIndicatorController->UpdateYear(SaturatedInt(std::ceil(_increasingYear)));

    _currentLevelEndWeaponProperties = gun;
    RestartShooting();
    // Starts the cannon again so that it shoots with the new properties. OnCannonTaken is raised
    // each time, so its listeners must bear repeats.
    if (_hasLevelEndCannon) {
        StartLevelEndCannon();
    }
}

void LevelEndController::ApplyGateEffect(LevelEndGateType type, float value, LevelEndWeaponProperties& gun) {
    switch (type) {
    case LevelEndGateType::FireRate:
        gun.FireRate += value;
        break;
    case LevelEndGateType::Range:
        gun.Range += value;
        break;
    case LevelEndGateType::DoubleGun:
        HandeDoubleWeaponBuy();
        break;
    case LevelEndGateType::BurningBullets:
        gun.HasBurningBullets = true;
        break;
    case LevelEndGateType::SplitGate:
        gun.HasSplit = true;
        break;
    case LevelEndGateType::Cannon:
        // Only notes the cannon. HandleGateTrigger starts it at its end, once the new properties
        // are stored.
        _hasLevelEndCannon = true;
        break;
    default:
        break;
    }
}

void LevelEndController::HandeDoubleWeaponBuy() {
    if (_additionalGunAmount < MostAdditionalGuns) {
        OnDoubleGunTaken();
        // Sets the amount rather than adding to it, so taking this again with one extra gun out
        // leaves one.
        SetAdditionalGuns(1);
    }
}

void LevelEndController::HandeTripleWeaponBuy() {
    OnTripleGunTaken();
    SetAdditionalGuns(MostAdditionalGuns);
}

// The order matters: CreateWeapon reads the amount to build the extra guns, and RestartShooting
// needs the new weapon, as the old one has been destroyed.
void LevelEndController::SetAdditionalGuns(int amount) {
    _additionalGunAmount = amount;
    CreateWeapon();
    RestartShooting();
    _levelEndMovement->SetMovementProperties(amount);
}

void LevelEndController::StartLevelEndCannon() {
    _hasLevelEndCannon = true;
    _levelEndCannon->ActivateCannon();
    if (_stage == Stage::Driving) {
        _levelEndCannon->StartShooting(_currentLevelEndWeaponProperties);
    }
    OnCannonTaken();
}

void LevelEndController::CreateWeapon() {
    const GameBalance& balance = Use<GameBalance>();
    // Rounds up to a whole year, then divides as integers: with a start of 1900 and 10 years
    // between weapons, 1909.98 gives 10 / 10 = 1 and 1925 gives 25 / 10 = 2. The loading relies on
    // the rounding, since it calls this while the year is still one bullet behind.
    const int index = SaturatedInt(std::ceil(_increasingYear - balance.StartYear)) / balance.YearsBetweenWeapons;
    _lastCreatedWeaponIndex = index;
    if (_currentWeapon) {
        _currentWeapon->object.SetActive(false);
        Destroy(_currentWeapon->object);
    }
    // The index is captured by value, so this template goes on building the same weapon after the
    // year has moved on. LevelEndWeapon receives it as well as the model made from it.
    const Template<> model = [this, index](SceneObject& root) {
        WeaponTransferObject::Instance()->GetLevelEndWeaponSafe(index)(root);
        SetTextureForMeshRenderers(root, index);
    };
    _currentWeapon = Instantiate(model, _gunModelParent).Add<LevelEndWeapon>(model);
    // The models point along -z: turned round, and then once more all the way round.
    _currentWeapon->transform.SetRotation(Euler(FacingBack));
    TweenRotate(_currentWeapon->transform, FacingBack + Vec3(0, 360, 0), SpinSeconds, RotateMode::Beyond360);
    _levelEndShooter->CreateAdditionalWeapons(*_currentWeapon, _additionalGunAmount);
}

void LevelEndController::SetTextureForMeshRenderers(SceneObject& model, int index) const {
    // Index 89 wears the first atlas, 90 the second and 131 the third. Below 52 and above 171 the
    // choice made here is dropped by the check that follows, and the model keeps its own texture.
    const TexturePtr& atlas = index < FirstOfAtlas02   ? _weaponAtlas01
                              : index < FirstOfAtlas03 ? _weaponAtlas02
                                                       : _weaponAtlas03;
    if (index < FirstOfAtlas01 || index > LastOfAtlas03 || !atlas) {
        return;
    }
    for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        renderer->OwnMaterial().SetTexture("_MainTex", atlas);
    }
}

// One entry behind the next chest's model: after three successes this is entry 1 and the next is
// entry 2. After one success both clamp to entry 0, and past the end both stay on the last.
const Template<>& LevelEndController::GetCurrentLevelEndDoubleWeaponPrefab() const {
    return ClampedAt(_levelEndDoubleGunPrefabs, Record().SuccessCount - 2);
}

const Template<>& LevelEndController::GetNextLevelEndDoubleWeaponPrefab() const {
    return ClampedAt(_levelEndDoubleGunPrefabs, Record().SuccessCount - 1);
}

const SpritePtr& LevelEndController::GetLevelEndDoubleGunRewardSprite() const {
    return ClampedAt(_levelEndDoubleGunSprites, Record().SuccessCount - 1);
}

const SpritePtr& LevelEndController::GetNextLevelWeaponSprite() const {
    // Counts from the model built last, so the answer changes with each CreateWeapon.
    return WeaponTransferObject::Instance()->GetLevelEndWeaponSpriteSafe(_lastCreatedWeaponIndex + 1);
}

// The chest starts the layouts over and sets the base damage back to 1. The higher success count
// makes up for it, as it multiplies both that base and the gain of each later weapon.
void LevelEndController::ResetPrefabIndex() {
    LevelEndData record = Record();
    record.SuccessCount = SaturatingAdd(record.SuccessCount, 1);
    record.LevelPrefabIndex = 0;
    record.WeaponBaseDamage = 1;
    EndWith(record);
}

void LevelEndController::IncreasePrefabIndex() {
    LevelEndData record = Record();
    // May run past the number of layouts, since OnStart clamps it. Saturating keeps it from
    // wrapping to a negative index, which would clamp to the first layout.
    record.LevelPrefabIndex = SaturatingAdd(record.LevelPrefabIndex, 1);
    EndWith(record);
}

void LevelEndController::EndWith(const LevelEndData& record) {
    // The exchange marks the end and tells whether it had come already, so if a platform and the
    // chest report together, the first one's record stands.
    if (std::exchange(_stage, Stage::Ended) != Stage::Ended) {
        SaveManager::Instance()->SetNewLevelEndData(record, true);
        CloseYearIndicator();
    }
}

void LevelEndController::CloseYearIndicator() {
    _levelEndIndicatorController->object.SetActive(false);
}

} // namespace bw
