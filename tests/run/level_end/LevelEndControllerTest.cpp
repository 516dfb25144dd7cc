/*
 * Runs the level's end from loading the gun with the snake's bullets, through gates that change
 * years, fire rate and guns, to the platform or chest that closes it. Gates are granted by calling
 * the controller directly, so a case needs no layout to reach an effect. The record read through
 * Save carries years and damage from one load to the next, and EditRecord must come before the
 * load that is to use it. Shots are judged by the bullets that appear in the scene.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "run/formation/SnakeHead.h"
#include "run/level_end/LevelEndTest.h"
#include "run/level_end/gun/LevelEndBullet.h"
#include "run/level_end/gun/LevelEndCannon.h"
#include "run/level_end/gun/LevelEndIndicatorController.h"
#include "run/level_end/gun/LevelEndWeapon.h"

namespace bw {
namespace {

using enum LevelEndGateType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class LevelEndControllerTest : public LevelEndTest {
protected:
    void Grant(LevelEndGateType type, int value = 0) { levelEnd->HandleGateTrigger(type, value, false); }

    /// The damage of each bullet fired in that time.
    std::vector<int> ShotsIn(float seconds) {
        // Bullets already in flight are marked as seen, so that only shots fired within the window
        // count. Looking once per step, it adds a bullet's damage when it first appears; bullets
        // of one step come in the order of FindAll, which is why mixed volleys are compared
        // without regard to order.
        const std::vector<LevelEndBullet*> before = FindAll<LevelEndBullet>();
        std::vector<Ref<LevelEndBullet>> seen(before.begin(), before.end());
        std::vector<int> damages;
        for (float elapsed = 0; elapsed < seconds; elapsed += FrameTime) {
            RunFrames();
            for (LevelEndBullet* bullet : FindAll<LevelEndBullet>()) {
                if (std::ranges::count(seen, bullet, &Ref<LevelEndBullet>::Get) == 0) {
                    seen.emplace_back(bullet);
                    damages.push_back(bullet->Damage());
                }
            }
        }
        return damages;
    }
};

TEST_F(LevelEndControllerTest, LoadsEveryBulletAndKeepsTheYearsForTheNextLevel) {
    Load(30);
    SnakeController::Instance()->AddGhostBullet(15);
    RunUntil([this] { return Gun().IsMoving(); });

    // The 30 loaded and 15 ghost bullets make 45, and two bullets give a year: 22 years, the odd
    // one dropped. That reads 1522 on the label, picks weapon 22 / 10 = 2, and moves the weapon
    // strip by 2.2 offsets.
    EXPECT_EQ(GameManager::Instance()->gameState, GameState::LevelEnd);
    EXPECT_EQ(SnakeController::Instance()->GetTotalCount(), 0);
    EXPECT_EQ(levelEnd->WeaponIndex(), 2);
    EXPECT_EQ(levelEnd->_levelEndIndicatorController->_yearText->GetText(), "1522");
    EXPECT_EQ(Properties().BulletDamage, 3);
    EXPECT_NEAR(Screen()._weaponImagesParent->LocalPosition().x, -2.2F * Screen()._offsetBetweenWeapons, 0.1F);

    GameEvents::OnEndGamePlatformDeath();
    Load();
    EXPECT_EQ(Save().LevelEndData().BulletYear, 22);
    EXPECT_EQ(Save().LevelEndData().WeaponBaseDamage, 3);
    EXPECT_EQ(levelEnd->WeaponIndex(), 2);
}

TEST_F(LevelEndControllerTest, LoadingEndsWhenNoColumnCanGiveABullet) {
    Load(12);
    RunUntil([] { return GameManager::Instance()->gameState == GameState::LevelEnd; });
    // The columns are emptied by two bullets each before the ghost bullets raise the count, so
    // bullets are still owed that no column can hand over. Reaching the moving gun is the whole
    // check: loading must not wait for them.
    for (SnakeHead* column : SnakeController::Instance()->GetSnakeHeads()) {
        column->RemoveLast();
        column->RemoveLast();
    }
    SnakeController::Instance()->AddGhostBullet(5);
    RunUntil([this] { return Gun().IsMoving(); });
}

TEST_F(LevelEndControllerTest, TheLayoutAdvancesOncePerLevelAndTheChestStartsOver) {
    StartDriving(40);
    // The death is raised twice on purpose: a repeated event must advance the layout by one step,
    // not two.
    GameEvents::OnEndGamePlatformDeath();
    GameEvents::OnEndGamePlatformDeath();
    EXPECT_EQ(Save().LevelEndData().LevelPrefabIndex, 1);

    Load();
    GameEvents::OnArriveChest();
    // Comparing the whole record also checks the fields left out here, which must hold their
    // defaults; LevelPrefabIndex is thus back from 1. The 20 years come from the 40 bullets and
    // survive the chest.
    EXPECT_EQ(Save().LevelEndData(), (LevelEndData{.SuccessCount = 2, .BulletYear = 20}));
}

TEST_F(LevelEndControllerTest, YearsChangeTheModelAndTheDamage) {
    EditRecord([](LevelEndData& record) { record = {.SuccessCount = 3, .WeaponBaseDamage = 2, .BulletYear = 30}; });
    StartDriving(2);
    struct Step {
        LevelEndGateType type;
        int value;
        int weapon;
        int damage;
    };
    // The steps add up, starting from 31 years (30 saved and one from two bullets): 100 days stay
    // within weapon 3, 120 months make 41, then 61, 51 and 1. Damage moves by 3 per weapon;
    // carried on down to weapon 0 it would be negative, and 1 is the least it may be.
    for (const Step& step :
         {Step{Day, 100, 3, 6}, {Month, 120, 4, 9}, {Year, 20, 6, 15}, {Year, -10, 5, 12}, {Year, -50, 0, 1}}) {
        Grant(step.type, step.value);
        EXPECT_EQ(levelEnd->WeaponIndex(), step.weapon) << step.value;
        EXPECT_EQ(Properties().BulletDamage, step.damage) << step.value;
    }
}

TEST_F(LevelEndControllerTest, ANewModelSpinsOnceAndEndsPointingDownTheTrack) {
    StartDriving();
    Grant(Year, 10);
    const auto muzzleAhead = [this] {
        // The model is looked up on every call, since a grant may have put another one in its
        // place.
        const LevelEndWeapon& weapon = levelEnd->_gunModelParent->Child(0).object.Require<LevelEndWeapon>();
        return weapon.MuzzlePosition() - weapon.transform.Position();
    };
    RunSeconds(0.15F);
    EXPECT_GT(std::abs(muzzleAhead().x), 1) << "half way round";
    RunSeconds(0.2F);
    EXPECT_GT(muzzleAhead().z, 1);
    EXPECT_NEAR(muzzleAhead().x, 0, 1e-3);
}

TEST_F(LevelEndControllerTest, LateWeaponsWearAnAtlas) {
    StartDriving(2);
    const auto atlasAfter = [this](int weapons) {
        Grant(Year, 10 * weapons);
        const MaterialPtr& material = levelEnd->_gunModelParent->object.GetInChildren<MeshRenderer>()->material;
        return material ? material->texture : nullptr;
    };
    // Grants accumulate, ten years to a weapon, so the calls land on weapons 51, 52, 90, 171 and
    // 172. They sit on both sides of the first atlas's start and the last one's end; a missing
    // material counts as no atlas.
    EXPECT_EQ(atlasAfter(51), nullptr);
    EXPECT_EQ(atlasAfter(1), levelEnd->_weaponAtlas01);
    EXPECT_EQ(atlasAfter(38), levelEnd->_weaponAtlas02);
    EXPECT_EQ(atlasAfter(81), levelEnd->_weaponAtlas03);
    EXPECT_EQ(atlasAfter(1), nullptr);
}

TEST_F(LevelEndControllerTest, TheFireRateIsHeldBetweenOneAndTwentyShotsASecond) {
    StartDriving();
    for (const auto& [rate, shots] : {std::pair{-50, 2}, {200, 4}, {5000, 40}}) {
        // Granting the difference from the current rate sets an absolute target. A rate of 200
        // gives two shots a second, hence 4; 5000 would give 50 a second and is held at 20, and
        // -50 is held at 1. The extra 0.01 seconds lets the shot due at two seconds count.
        Grant(FireRate, rate - static_cast<int>(Properties().FireRate));
        EXPECT_EQ(ShotsIn(2.01F).size(), shots) << rate;
    }
}

TEST_F(LevelEndControllerTest, ExtraGunsSplitFireAndTheCannonDealTheirShareUntilTheEnd) {
    EditRecord([](LevelEndData& record) { record.WeaponBaseDamage = 5; });
    StartDriving();
    levelEnd->HandeDoubleWeaponBuy();
    EXPECT_THAT(ShotsIn(0.6F), ElementsAre(5, 5));
    levelEnd->HandeTripleWeaponBuy();
    Grant(DoubleGun);
    // The main gun deals 5 and the two extra guns 3 each; the DoubleGun grant after the triple
    // purchase must leave that count alone.
    EXPECT_THAT(ShotsIn(0.6F), UnorderedElementsAre(5, 3, 3)) << "a double gun takes no gun away";

    levelEnd->_levelEndCannon->_fireRate = 200;
    levelEnd->_levelEndCannon->_damageMultiplier = 0.3F;
    Grant(Cannon);
    Grant(SplitGate);
    Grant(BurningBullets);
    // Burning bullets raise 5 to 8 and 3 to 5, and the split doubles each gun's shot: two of 8 and
    // four of 5. The cannon adds a single 2, not doubled.
    EXPECT_THAT(ShotsIn(0.6F), UnorderedElementsAre(8, 8, 5, 5, 5, 5, 2));

    GameEvents::OnEndGamePlatformDeath();
    // A fire rate grant would otherwise set the guns shooting anew, so it is used to show that the
    // end is final.
    Grant(FireRate, 10);
    EXPECT_THAT(ShotsIn(1.1F), testing::IsEmpty());
}

TEST_F(LevelEndControllerTest, NothingPilesUpWhileLoadingAndShooting) {
    // Each start of shooting gives the guns a flash of their own, which goes with the model.
    const auto objects = [this] {
        return std::ranges::count_if(FindAll<Component>(true), [this](const Component* each) {
            return !each->transform.IsUnder(*levelEnd->_gunModelParent);
        });
    };
    Load();
    RunUntil([] { return GameManager::Instance()->gameState == GameState::LevelEnd; });
    RunUntil([this] { return Gun().IsMoving(); });
    RunSeconds(1);
    for (const Transform* icon : Screen()._bulletsParent->Children()) {
        EXPECT_FALSE(icon->object.ActiveSelf());
    }

    // The gun is held in place so that driving along the track cannot change the number of
    // objects.
    Gun().DisableMovement();
    levelEnd->HandeTripleWeaponBuy();
    Grant(BurningBullets);
    const auto fireAndSettle = [&](int restarts) {
        for (int i = 0; i < restarts; ++i) {
            Grant(FireRate, 500);
            RunFrames(15);
        }
        for (LevelEndShooter* shooter : FindAll<LevelEndShooter>()) {
            shooter->StopShooting();
        }
        RunSeconds(2);
        return objects();
    };
    // One restart sets the baseline, with whatever is created on first use already in it. Six more
    // must settle at the same number; anything left behind per restart would add up. Shooting is
    // stopped first and two seconds given for the bullets to go.
    const auto settled = fireAndSettle(1);
    EXPECT_EQ(fireAndSettle(6), settled);
}

TEST_F(LevelEndControllerTest, TheBossBurstSwaysTheGunUntilItIsStopped) {
    StartDriving();
    Shooter().ShootToBoss();
    RunSeconds(0.5F);
    EXPECT_GT(FindAll<LevelEndBullet>().size(), 10U);
    EXPECT_GT(Gun().transform.Forward().y, 0.2F);
    Shooter().StopBossShoot();
    RunSeconds(2);
    // No bullet at all may be left, so ordinary fire must not take over from the burst either.
    EXPECT_THAT(FindAll<LevelEndBullet>(), testing::IsEmpty());
}

} // namespace
} // namespace bw
