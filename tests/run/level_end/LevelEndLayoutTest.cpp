/*
 * Builds level ends from small TOML-like layout texts and checks what stands on the track: gates,
 * targets, platforms, the record flag and the chest. Most cases silence the gun, deal damage by
 * hand, then place the gun shortly before an object and drive it through, so the number of hits is
 * exact. Rewards are read from the gun's properties, the resources and the saved record, and
 * reloading shows which of them last.
 */
#include "content/run/level_end/LevelEndTuning.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/WorldText.h"
#include "run/level_end/LevelEndTest.h"
#include "run/level_end/MergeTableLink.h"
#include "run/level_end/layout/EndGamePlatform.h"
#include "run/level_end/layout/EndGamePlatformController.h"
#include "run/level_end/layout/EndGamePlatformMiniChest.h"
#include "run/level_end/layout/HighScoreSetter.h"
#include "run/level_end/layout/LevelEndButtonRvGate.h"
#include "run/level_end/layout/LevelEndChest.h"
#include "run/level_end/layout/LevelEndGate.h"
#include "run/level_end/layout/LevelEndTarget.h"
#include "run/level_end/layout/LevelEndUtilityGate.h"

namespace bw {
namespace {

class LevelEndLayoutTest : public LevelEndTest {
protected:
    void StartWithoutShooting(std::string_view layout) {
        StartDriving(2, layout);
        // Stray bullets would add hits of their own to the ones a case counts.
        Shooter().StopShooting();
    }
    // The four frames between hits matter: a value gate counts hits that follow one another in the
    // same frame as one.
    void HitSlowly(IEndGameDamageable& gate, int hits) {
        for (int i = 0; i < hits; ++i) {
            gate.TakeDamage(1);
            RunFrames(4);
        }
    }
    static EndGamePlatform& PlatformAt(int line, int lane) {
        return *FindFirst<EndGamePlatformController>()->_endGamePlatforms.at(3 * line + lane + 1);
    }
    static float FlagZ() { return FindFirst<HighScoreSetter>()->transform.LocalPosition().z; }

    const LevelEndTuning& tuning = Use<LevelEndTuning>();
};

TEST_F(LevelEndLayoutTest, AValueGateGrantsOnlyItsCountedHitsAndTakesItsSiblingAway) {
    StartWithoutShooting(R"(gates = [{ z = 60, left = { type = "FireRate", start = 0, per_hit = 2 }, )"
                         R"(right = { type = "Range", start = 30, per_hit = 1 } }])");
    LevelEndGate& gate = *FindFirst<LevelEndGate>();
    HitSlowly(gate, 3);
    // Three spaced hits at 2 each make 6, and these ten, all in one frame, add just one more: +8.
    // The fake hit then lifts the label by 20.
    for (int i = 0; i < 10; ++i) {
        gate.TakeDamage(1);
    }
    EXPECT_EQ(gate._hitText->GetText(), "+8");
    gate.TakeFakeDamage(1);
    EXPECT_EQ(gate._hitText->GetText(), "+28");

    Place(-0.1F, 50);
    DriveTo(70);
    // The gate pays 8 on top of a fire rate of 200 and not the 28 on its label. Range stays at 55,
    // without the sibling's 30, although the gun passes close to the middle.
    EXPECT_EQ(Properties().FireRate + Properties().Range, 208 + 55);
    EXPECT_THAT(FindAll<LevelEndGate>(), testing::IsEmpty());
}

TEST_F(LevelEndLayoutTest, AUtilityGateGivesItsPrizeOnlyWhenFull) {
    // One hit short, exactly full, and a gate that needs no hits and is therefore full from the
    // start.
    for (const auto& [needed, hits] : {std::pair{5, 4}, {5, 5}, {0, 0}}) {
        StartWithoutShooting(
            fmt::format(R"(gates = [{{ z = 60, left = {{ type = "SplitGate", hits = {} }} }}])", needed));
        HitSlowly(*FindFirst<LevelEndUtilityGate>(), hits);
        Place(-4, 55);
        DriveTo(62);
        EXPECT_EQ(Properties().HasSplit, hits >= needed) << hits << " of " << needed;
    }
}

TEST_F(LevelEndLayoutTest, TheButtonGateStandsOnEveryThirdLevelAndGivesABlockForAVideo) {
    constexpr auto Layout = R"(gates = [{ z = 60, left = { type = "MergeBlock", hits = 0 } }])";
    SetLevel(4);
    // Same level and layout as the first pass below, but before the variant is set: the variant
    // decides whether the button gate appears.
    Load(2, Layout);
    EXPECT_EQ(FindFirst<LevelEndButtonRvGate>(), nullptr);

    std::vector<int> blocks;
    MergeTableLink::OnBlockWon.Subscribe(&owner, [&blocks](int level) { blocks.push_back(level); });
    SetVariant(1);
    for (const int level : {4, 12, 40}) {
        SetLevel(level);
        StartWithoutShooting(Layout);
        Place(-4, 55);
        // Nothing is clicked here; driving into the gate brings up the video by itself. The block
        // won grows far slower than the level: 4, 12 and 40 give 4, 5 and 6.
        RunUntil([this] { return publisher.CurrentCard() == PublisherCard::Video; });
        WatchVideo();
    }
    EXPECT_THAT(blocks, testing::ElementsAre(4, 5, 6));
}

TEST_F(LevelEndLayoutTest, AStandingTargetThrowsTheGunBackOnceAndAFallenOneLetsItPass) {
    EditRecord([](LevelEndData& record) { record.BulletYear = 30; });
    StartDriving(2,
                 "targets = [{ z = 50, x = 0, health = 2, years = -20 }, { z = 80, x = 0, health = 99, years = -10 }]");
    RunUntil([this] { return !Gun().IsMoving(); });
    // The gun starts with 31 years. The first target falls under fire and costs nothing, the
    // second takes 10, leaving 21 and weapon 2; had both charged, one year and weapon 0 would
    // remain.
    EXPECT_EQ(levelEnd->WeaponIndex(), 2);
    RunUntil([this] { return Gun().IsMoving(); });
    EXPECT_NEAR(Gun().transform.LocalPosition().z, 80 - 3 - 16, 1.5F);
    // Driving on past the same target must neither stop the gun nor charge it again.
    DriveTo(90);
    EXPECT_EQ(levelEnd->WeaponIndex(), 2);
}

TEST_F(LevelEndLayoutTest, PlatformsGrowTougherByRowAndByChest) {
    Load();
    const int first = PlatformAt(0, -1).HitPoint;
    const int later = PlatformAt(9, 1).HitPoint;
    EXPECT_EQ(first, tuning.startHealth);
    EXPECT_GT(later, first);
    EditRecord([](LevelEndData& record) { record.SuccessCount = 3; });
    Load();
    // Lane 0 is compared with lane 1 of the same row, so toughness depends on the row and the
    // success count, not on the lane.
    EXPECT_EQ(PlatformAt(9, 0).HitPoint, 3 * later);
}

TEST_F(LevelEndLayoutTest, BrokenPlatformsPayAndAStandingOneEndsTheLevelAsWon) {
    const int& wins = Count(GameManager::OnGameWin);
    StartWithoutShooting("gifts = [{ row = 0, lane = 1 }]\nmini_chests = [{ z = 200, x = 0, health = 3 }]");
    PlatformAt(0, 1).TakeDamage(999);
    // The second blow falls on a platform that is already broken and must not pay the 150 again.
    PlatformAt(0, 1).TakeDamage(999);
    EXPECT_EQ(Save().LoadMoneyAmount(), 150);
    EXPECT_EQ(Resources().TotalMoney(), 150);

    FindFirst<EndGamePlatformMiniChest>()->TakeDamage(3);
    PlatformAt(0, 0).TakeDamage(999);
    // With this one the whole first row is broken, so the gun passes it and is stopped by the next
    // row. It drives down the middle, and what lies in the side lane stays uncollected.
    PlatformAt(0, -1).TakeDamage(999);
    Place(0, 185);
    DriveTo(tuning.firstRowZ);
    EXPECT_EQ(Resources().CollectedMoney(), 2 * balance.MoneyAmountPerCollect()) << "only what it drove over";

    RunSeconds(2);
    EXPECT_EQ(wins, 1);
    EXPECT_NEAR(Gun().transform.Up().x, 1, 0.01F);
}

TEST_F(LevelEndLayoutTest, TheFlagKeepsTheFurthestDriveUntilTheChestIsClaimed) {
    // The shorter drive comes second, so keeping the last distance in place of the furthest would
    // show 80.
    for (const float z : {120.0F, 80.0F}) {
        StartWithoutShooting("");
        Place(0, z);
        GameEvents::OnEndGamePlatformDeath();
    }
    // Counted from here so that the two drives ended above do not add to the wins.
    const int& wins = Count(GameManager::OnGameWin);
    StartWithoutShooting("");
    EXPECT_NEAR(FlagZ(), 120, 0.01F);

    // Read before the arrival, so the popup is held to the prize that was on offer during the
    // drive.
    const SpritePtr prize = levelEnd->GetLevelEndDoubleGunRewardSprite();
    Place(0, tuning.ChestLineZ() - 4);
    const LevelEndChest& chest = *FindFirst<LevelEndChest>();
    RunUntil([&] { return chest._popupParent->ActiveSelf(); });
    EXPECT_EQ(chest._weaponImage->sprite, prize);
    EXPECT_EQ(wins, 0);
    chest._claimButton->onClick();
    RunFrames();
    EXPECT_EQ(wins, 1);
    Load();
    EXPECT_EQ(FlagZ(), HighScoreSetter::NoRecord);
}

TEST_F(LevelEndLayoutTest, BrokenLayoutsAreRefused) {
    for (const char* text :
         {R"(gates = [{ z = 60, left = { type = "Yaer", start = 1, per_hit = 1 } }])",
          R"(gates = [{ z = 60, left = { type = "Cannon", start = 1, hits = 1 } }])",
          "targets = [{ z = 900, x = 0, health = 2, years = -2 }]", "gifts = [{ row = 99, lane = 0 }]"}) {
        EXPECT_THROW(LevelEndLayout(ParseData(text)), DataError) << text;
    }
}

} // namespace
} // namespace bw
