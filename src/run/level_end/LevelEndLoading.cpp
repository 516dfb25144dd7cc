/*
 * Takes the formation from the trigger to the moment the gun sets off. OnTriggerEnter starts
 * EndGameStarterSequence, which stops the formation on the finish line, loads its bullets, asks
 * the offers if they are due and then calls StartGun. StartJumpingSequence does the real loading
 * and moves the year, while BulletFillAnimation runs beside it for show. Both take their pace from
 * _totalFillDuration, spread over frames by a Metronome. The steps depend on their order, because
 * StartGun reads the record that the loading has added to.
 */
#include "run/level_end/LevelEndController.h"

#include "core/data/GameBalance.h"
#include "core/environment/CameraManager.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/input/WorldInputHandler.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/Saturating.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "run/formation/SnakeController.h"
#include "run/formation/SnakeHead.h"
#include "run/level_end/LevelEndCanvasController.h"
#include "run/level_end/LevelEndPopups.h"
#include "run/level_end/Metronome.h"
#include "run/level_end/gun/LevelEndIndicatorController.h"

namespace bw {
namespace {

constexpr float CameraBlendSeconds = 1;
constexpr float PauseAroundLoading = 0.3F;
constexpr float PauseBeforeStart = 0.1F;
constexpr int FirstOfferLevel = 5;
// How far beyond the finish line the bullet icons set out.
constexpr float IconLead = 2;

/// The record reaches the save file when the level ends.
void AddToRecord(int LevelEndData::*field, int amount) {
    SaveManager& save = *SaveManager::Instance();
    // Read afresh at each call, since one loading adds to both BulletYear and WeaponBaseDamage and
    // a kept copy would undo the other's change.
    LevelEndData record = save.LevelEndData();
    record.*field = SaturatingAdd(record.*field, amount);
    save.SetNewLevelEndData(record, false);
}

/// Despite its name, this is the damage that a new weapon brings, until the next chest.
void IncreaseWeaponIndex() {
    AddToRecord(&LevelEndData::WeaponBaseDamage, 1);
}

// Asked once at the trigger, to prepare the pictures, and again after the loading, to show the
// offers.
bool AreOffersDue() {
    return SaveManager::Instance()->LevelIndex() >= FirstOfferLevel &&
           LevelManager::Instance()->SelectedVariant == LevelManager::ABVariant::Variant0;
}

} // namespace

void LevelEndController::OnTriggerEnter(Collider& other) {
    auto* snake = other.object.Get<SnakeController>();
    if (!snake || _stage != Stage::Waiting) {
        return;
    }
    if (snake->GetTotalCount() == 0) {
        GameEvents::OnBulletsRanOut();
        return;
    }
    // Closes the trigger, so that a second entry cannot start another sequence.
    _stage = Stage::Loading;
    // The panel shows once the formation has stopped, and the offers after it.
    const float years = Use<GameBalance>().YearPerBullet * static_cast<float>(snake->GetTotalCount());
    // The reached year is a forecast: StartJumpingSequence counts the bullets again, and some may
    // be lost before the formation stops. At 0.02 years a bullet, 150 bullets give 3 years.
    _levelEndCanvasController->ExpectPanel(WholeYear(), SaturatedInt(_increasingYear + years));
    if (AreOffersDue()) {
        _levelEndPopups->ExpectPictures();
    }
    StartRoutine(EndGameStarterSequence(snake));
}

Routine LevelEndController::EndGameStarterSequence(Ref<SnakeController> snake) {
    StopPlayer(*snake);
    CameraManager::Instance()->SetLevelEndFog();
    snake->IncreaseYPosSprite();
    co_await DistanceCheckToStopPosition(snake);
    co_await Until([&] { return snake->IsSafeToOperation(); });
    if (snake->GetTotalCount() == 0) {
        // Its last bullets were already hit when it crossed the trigger, and the level has been lost.
        co_return;
    }

    GameManager::Instance()->ChangeGameState(GameState::LevelEnd);
    _levelEndCanvasController->ShowPanel(WholeYear());
    co_await Seconds(PauseAroundLoading);
    // Not awaited, so the icons fly while the bullets load. The sequence goes on when the loading
    // is done, whatever the icons are doing.
    StartRoutine(BulletFillAnimation(snake));
    co_await StartJumpingSequence(snake);
    _levelEndIndicatorController->ActivateLookAt(WholeYear());
    snake->HideCountSprite();
    co_await Seconds(PauseAroundLoading);
    _levelEndCanvasController->HidePanel();
    co_await Seconds(PauseBeforeStart);

    if (AreOffersDue()) {
        // The popups get a copy of this and set the value through it, which is what ends the wait
        // below.
        const IteratorPassableValue<bool> responded(false);
        _levelEndPopups->ShowPopup(responded);
        co_await Until([&] { return responded.Value(); });
    }
    StartGun();
}

// Ends the player's control but not the forward motion: the formation runs on until
// DistanceCheckToStopPosition sets its speed to 0.
void LevelEndController::StopPlayer(SnakeController& snake) {
    CameraManager::Instance()->ChangeBlendingDuration(CameraBlendSeconds);
    _loadingCam->SetActive(true);
    WorldInputHandler::Instance()->TerminateInput();
    snake.LockOnXAxis(_finishLine->Position().x);
}

Routine LevelEndController::DistanceCheckToStopPosition(Ref<SnakeController> snake) {
    // A frame can carry the formation past the line, so this tests for reaching it rather than for
    // an equal position.
    co_await Until([&] { return snake->transform.Position().z >= _finishLine->Position().z; });
    snake->ChangeSpeed(0, true);
}

Routine LevelEndController::StartJumpingSequence(Ref<SnakeController> snake) {
    const GameBalance& balance = Use<GameBalance>();
    const int total = snake->GetTotalCount();
    const float years = balance.YearPerBullet * static_cast<float>(total);
    // The record holds whole years. 55 bullets at 0.02 make 1.1 years: 1 is kept for later levels,
    // while the gun of this one has the full 1.1.
    AddToRecord(&LevelEndData::BulletYear, SaturatedInt(years));
    _levelEndCanvasController->SetYear(SaturatedInt(_increasingYear + years), _totalFillDuration);

    const double firstYear = _increasingYear;
    // The years already spent on the present weapon: 3 in 1913 with 10 years between weapons. This
    // agrees with CreateWeapon's index as long as StartYear is a multiple of that gap.
    double yearsOfThisWeapon = std::fmod(_increasingYear, balance.YearsBetweenWeapons);
    // The total must be above zero. With 200 bullets in one second a beat is 5 ms, so a 16 ms
    // frame loads three bullets and carries 1 ms over.
    Metronome bullets(_totalFillDuration / static_cast<float>(total));
    for (int loaded = 0;;) {
        for (int due = bullets.Advance(Time::Delta()); due > 0; --due) {
            yearsOfThisWeapon += balance.YearPerBullet;
            // Runs before _increasingYear moves, so CreateWeapon sees the previous bullet's year,
            // such as 1909.98 on reaching 1910. Its rounding up bridges the gap while a bullet is
            // worth less than a year.
            CheckWeaponChangeCondition(yearsOfThisWeapon);
            // Multiplied out from the first year rather than summed, so rounding errors do not
            // pile up over many bullets.
            _increasingYear = firstYear + balance.YearPerBullet * static_cast<float>(++loaded);
            _levelEndCanvasController->UpdateYearText(WholeYear());
            _levelEndIndicatorController->UpdateYear(WholeYear());
            if (!JumpBullet(*snake) || loaded == total) {
                co_return;
            }
        }
        co_await NextFrame();
    }
}

void LevelEndController::CheckWeaponChangeCondition(double& yearsOfThisWeapon) {
    // A year per bullet such as 0.02 is a hair short in binary, which must not cost a weapon that was just earned.
    constexpr double Tolerance = 1e-4;
    const int yearsBetweenWeapons = Use<GameBalance>().YearsBetweenWeapons;
    if (yearsOfThisWeapon + Tolerance < yearsBetweenWeapons) {
        return;
    }
    // Subtracts instead of resetting to zero, so a surplus counts towards the next weapon. One
    // call passes one border, which is enough while a bullet is worth less than the gap between
    // weapons.
    yearsOfThisWeapon -= yearsBetweenWeapons;
    CreateWeapon();
    _levelEndCanvasController->PulsateNearest();
    // Damage earned in the loading goes through the record, and CalculateWeaponProperties adds it
    // at the start. Two new weapons raise a base of 1 to 3, which two successes turn into 6.
    IncreaseWeaponIndex();
    _newGunParticle->Play();
}

// Takes one bullet out of the formation and hides it under _gunParent instead of destroying it.
// False ends the loading early, even if the total has not been reached.
bool LevelEndController::JumpBullet(SnakeController& snake) {
    SnakeHead* column = snake.NextLoadedHead(_snakeHeadIndex);
    if (!column) {
        return false;
    }
    Transform& bullet = column->RemoveLastAndGetBody();
    bullet.SetParent(_gunParent);
    bullet.object.SetActive(false);
    SoundManager::Instance()->PlayVoxelSound(true);
    return true;
}

Routine LevelEndController::BulletFillAnimation(Ref<SnakeController> snake) {
    const auto& columns = snake->GetSnakeHeads();
    if (columns.empty()) {
        co_return;
    }
    // Half the width between the outer columns, measured once before the first wait. A single
    // column gives 0, and all icons then start from the same x.
    const float reach = std::abs(columns.front()->transform.Position().x - columns.back()->transform.Position().x) / 2;
    Vec3 source = _finishLine->Position() + IconLead * Axis::Forward;
    Rng scatter;
    Metronome icons(_totalFillDuration / static_cast<float>(_bulletAnimationPoolCount));
    for (int left = _bulletAnimationPoolCount; left > 0;) {
        // The check on what is left matters in a long frame, when more beats can fall due than
        // there are icons to send.
        for (int due = icons.Advance(Time::Delta()); due > 0 && left > 0; --due, --left) {
            source.x = scatter.Range(-reach, reach);
            _levelEndCanvasController->CollectBullet(source);
        }
        co_await NextFrame();
    }
}

} // namespace bw
