/*
 * Plays whole levels with a simulated player and checks what reached the outside: the video
 * placements asked of the publisher and the click sounds played. The first test gathers placements
 * over several campaigns with different habits, since no single run meets them all. The second
 * counts sounds through a subscription to the audio.
 */
#include "playtest/Campaign.h"

#include "content/art/sound/Sounds.h"
#include "core/ads/AdPlacement.h"
#include "engine/audio/Audio.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/scene/Template.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "run/hud/InGameCanvasController.h"

#include <gmock/gmock.h>

namespace bw {
namespace {

TEST(CampaignTest, EveryVideoOfferIsMetInPlay) {
    // Some offers only follow a video that was watched, some only come while others were not, and the money chest is
    // for those who have no money.
    std::set<std::string> requested;
    for (const auto& [habit, first, levels] :
         {std::tuple(AdsHabit::Accept, 1, 6), {AdsHabit::Close, 1, 8}, {AdsHabit::Close, 7, 1}}) {
        // A new player for each run starts a new game, so the publisher's history has to be copied
        // into the set before this one goes at the end of the pass.
        Player player({.ads = habit});
        if (first > 1) {
            EnterLobby(player, first);
        }
        PlayCampaign(player, levels);
        const std::vector<std::string>& placements = LocalPublisher::Current().GetHistory().requestedPlacements;
        requested.insert(placements.begin(), placements.end());
    }

    // All but the bullet multiplier, which nothing opens.
    using namespace AdPlacement;
    // The match is exact both ways: an offer that is no longer met fails, and so does a new one
    // missing from this list.
    EXPECT_THAT(requested, testing::UnorderedElementsAre(
                               LevelEndWeaponUnlock, DoubleGun, WeaponOfferPopup, SoldierUnlockWeapon, DailyWheel,
                               MergeUnlockArea, MergeKeepIt, MergePermanentBullet, MergeButtonBundle, ShopChest,
                               LevelEndResourceMultiply, PermanentCannon, MergeParachuteOffer, MoneyChest, BonusLevel,
                               RunnerIncomeUpgrade, ChestResourceMultiply, MergeDoubleBullet, MergeExtraSpace,
                               MidLevelLoot, PopUpDoubleGun, PopUpCannonUnlock, PopUpExtraYear, TripleGun, ButtonGate));
}

TEST(CampaignTest, AButtonInALevelClicksOnce) {
    Player player({});
    EnterLevel(player, 1);
    int clicks = 0;
    Object listener;
    // Subscribed only once the level is entered, so clicks on the way there are not counted.
    Use<Audio>().OnPlay.Subscribe(&listener, [&clicks](const AudioClip& clip, float, float) {
        clicks += &clip == SoundClip(Sound::Click).get() ? 1 : 0;
    });
    player.Tap(*FindFirst<InGameCanvasController>()->_openSettingsButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace bw
