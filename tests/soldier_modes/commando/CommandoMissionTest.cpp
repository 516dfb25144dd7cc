/*
 * Plays the commando mission with waves written as map text, checking how waves follow each other,
 * when shots count on either side and how the magazine reloads. StartWaves puts the enemies at one
 * open post with no hiding time, so the moments of jumping in and firing can be predicted. Tests
 * hurt enemies directly through Shoot where aiming does not matter, and tap the screen where the
 * commando's own moves do.
 */
#include "content/soldier_modes/commando/CommandoMaps.h"
#include "soldier_modes/commando/CommandoEnemy.h"
#include "soldier_modes/commando/CommandoModeController.h"
#include "soldier_modes/commando/CommandoShooter.h"
#include "soldier_modes/framework/damage/EnemyRagdoll.h"
#include "support/StagedMissionTest.h"

#include <fmt/format.h>

namespace bw {
namespace {

using testing::ElementsAre;

class CommandoMissionTest : public StagedMissionTest {
protected:
    /// Waves of the given sizes in the open, whose bursts are of one shot.
    void StartWaves(const std::vector<int>& sizes, float hitChance = 0) {
        std::string text = fmt::format(R"(
            tactics = {{ damage = 10, hit_chance = {}, reveal = 2, bursts = [{{ shots = 1, weight = 1 }}] }}
            posts.open = {{ at = [0, 0, 40], step = [0, 0, 0], from = [20, 0, 40] }})",
                                       hitChance);
        // Builds one wave table for each size. The comma after the last enemy is allowed in such a
        // list.
        for (const int size : sizes) {
            text += "\n[[wave]]\nenemies = [";
            for (int i = 0; i < size; ++i) {
                text += R"({ post = "open", hide = 0 },)";
            }
            text += "]";
        }
        Start(SoldierType::Commando,
              [layout = ReadCommandoMap(ParseData(text))](SceneObject& root) { BuildCommandoMap(root, layout); });
    }

    CommandoModeController& Controller() const { return mission->object.Require<CommandoModeController>(); }
    const CommandoShooter& Shooter() const { return *Controller().commandoShooter; }
    static std::vector<CommandoEnemy*> Appeared() { return FindAll<CommandoEnemy>(); }
    // Hits a body part directly, so it needs no aim, costs no bullet and does not bring the
    // commando out of cover.
    static void Shoot(const CommandoEnemy& enemy) {
        enemy.object.GetInChildren<RagdollPart>()->TakeDamage({}, {}, 100);
    }
    // Fires a shot that meets nobody, to bring him out of cover or to use up a bullet. The point
    // is relative to the mission.
    void TapAtTheSky() { TapAt(mission->transform.TransformPoint({0, 30, 100})); }
};

TEST_F(CommandoMissionTest, AWaveJumpsInWhenTheOneBeforeIsDeadAndCannotBeHurtInTheAir) {
    StartWaves({3, 2});
    EXPECT_EQ(EnemiesLeft(), 5);
    RunSeconds(0.8F);
    ASSERT_EQ(Appeared().size(), 2U);
    // This one is still in the air, so the count stays at 5.
    Shoot(*Appeared()[0]);
    EXPECT_EQ(EnemiesLeft(), 5);

    // The first has landed, and dies while the wave is still arriving.
    RunSeconds(0.3F);
    Shoot(*Appeared()[0]);
    RunSeconds(0.5F);
    Shoot(*Appeared()[1]);
    RunSeconds(0.6F);
    // The dead stay among those found, so this number counts arrivals and not survivors.
    ASSERT_EQ(Appeared().size(), 3U);
    Shoot(*Appeared()[2]);
    // The next wave starts to appear between 0.4 and 0.6 s after the last death.
    RunSeconds(0.4F);
    EXPECT_EQ(Appeared().size(), 3U);
    RunSeconds(0.2F);
    EXPECT_EQ(Appeared().size(), 4U);
    EXPECT_EQ(EnemiesLeft(), 2);
}

TEST_F(CommandoMissionTest, AnEnemyWhomABlastKillsInTheAirCountsAndTheNextWaveComes) {
    StartWaves({1, 1});
    RunSeconds(0.7F);
    // Unlike a shot, a blast does kill in the air. The wave must then count as beaten though its
    // enemy never landed.
    Appeared().at(0)->object.Require<IAreaDamageable>().TakeDamage({}, {}, 999, 0, 0);
    EXPECT_EQ(EnemiesLeft(), 1);
    RunSeconds(0.8F);
    EXPECT_EQ(Appeared().size(), 2U);
}

TEST_F(CommandoMissionTest, ATapTakesHimOutOfCoverForOneShotAndTwoHitsKill) {
    StartWaves({1});
    RunSeconds(1.5F);
    // The position is at his feet, so the tap has to aim higher.
    const Vec3 chest = Appeared().at(0)->transform.Position() + Vec3(0, 3.5F, 0);
    for (const int left : {1, 0}) {
        TapAt(chest);
        // He is out at 0.15 s and back under cover by 0.6 s, with no second tap needed.
        RunSeconds(0.15F);
        EXPECT_THAT(Shooter().transform.Position(), IsNear(Controller().revealPoint->Position()));
        RunSeconds(0.45F);
        EXPECT_THAT(Shooter().transform.Position(), IsNear(Controller().hidePoint->Position()));
        EXPECT_EQ(EnemiesLeft(), left);
    }
}

TEST_F(CommandoMissionTest, ABulletOnlyHurtsIfHeIsOutOfCoverWhenItArrives) {
    StartWaves({1}, 1);
    // It is fired at about 2 s and flies for 1.3 s; the next follows 2.6 s later.
    RunSeconds(2);
    // He is back in cover by 2.6 s, before the bullet arrives at 3.3 s. The next is fired at 4.6 s
    // and arrives at 5.9 s, shortly after the second tap at 5.7 s has brought him out, and takes
    // 10.
    TapAtTheSky();
    RunSeconds(3.7F);
    EXPECT_EQ(Health(), 100);
    TapAtTheSky();
    RunSeconds(0.5F);
    EXPECT_EQ(Health(), 90);
}

TEST_F(CommandoMissionTest, TheLastBulletStartsAReloadThatIgnoresTaps) {
    StartWaves({1});
    const int magazine = mission->CurrentLevelStat.magazineSize;
    // Starts at 1 to leave a single bullet. The listener comes after the loop, so these shots are
    // not recorded.
    for (int i = 1; i < magazine; ++i) {
        TapAtTheSky();
    }
    std::vector<int> counts;
    Controller().events.OnBulletCountChange.Subscribe(&owner, [&](int count) { counts.push_back(count); });
    TapAtTheSky();
    // Falls into the reload and adds no entry to the counts.
    TapAtTheSky();
    RunSeconds(Controller().GetReloadSpeed());
    TapAtTheSky();
    EXPECT_THAT(counts, ElementsAre(0, magazine, magazine - 1));
}

} // namespace

} // namespace bw
