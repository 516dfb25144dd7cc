/*
 * Has the scripted player collect and spend what the lobby offers. WatchChest, SpendStars and
 * AnswerBonusEvent deal with a screen that is already up, while CollectRewards goes looking for
 * something to do once the lobby is at rest. Each returns true if it took a turn, so that the
 * caller can look afresh at what is on screen, and false if there was nothing for it. The tours
 * write a rich save first and then let these turns play out, taking screenshots on the way.
 */
#include "playtest/RewardTurns.h"

#include "core/flow/GameManager.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/GridLayout.h"
#include "meta/base_building/BaseBuildingScreen.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/events/GameEventsUI.h"
#include "meta/events/SkullBar.h"
#include "meta/shop/GoldenAdCounter.h"
#include "meta/shop/ShopChestButton.h"
#include "meta/wheel/DailyWheelButton.h"
#include "playtest/LobbyTurns.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "playtest/TableTurns.h"
#include "run/results/LevelEndCanvas.h"

namespace bw {
namespace {

/// What the player keeps in hand for upgrades and the table when shopping.
constexpr int MoneyReserve = 2000;
constexpr float SkullArrivalSeconds = 2.2F;

/// The level at which a bonus level was last tried, so that a lost one is not tried for ever.
struct BonusMemory final : Service {
    int level = 0;
};

template <class T>
T* InLobby() {
    return IsInLobby() ? FindFirst<T>() : nullptr;
}

// Needs a map not yet won: with 3 maps, an index of 3 means none is left. It also says no at the
// level where the last try was made, until the level index moves on.
bool WantsBonusLevel(const Player& player, const GameEventsUI& events) {
    const int won = Use<Preferences>().GetInt(GameManager::EventIndexKey);
    return player.WantsVideos() && won < static_cast<int>(events.gameEventMaps.size()) &&
           Use<BonusMemory>().level != SaveManager::Instance()->LevelIndex();
}

// The first call of a visit only opens the Play tab and lets the skulls arrive; the buttons are
// tried from the next call on. One gift is claimed per call, so while any can be tapped,
// CollectRewards does not get to the wheel.
bool ClaimGifts(Player& player) {
    if (player.FirstTime("skull bar")) {
        OpenTab(player, LobbyTab::Play);
        player.Wait(SkullArrivalSeconds);
        return true;
    }
    const auto* skulls = FindFirst<SkullBar>();
    if (!skulls) {
        return false;
    }
    if (Player::CanTap(skulls->giftButton)) {
        player.Shot("rewards_gifts_waiting");
    }
    return player.TryTap(skulls->giftButton) || player.TryTap(FindFirst<GoldenAdCounter>()->_claimButton);
}

bool SpinWheel(Player& player) {
    const bool hasVideoSpin =
        player.WantsVideos() && SaveManager::Instance()->LoadDailySpinCount() < DailyWheel::SpinsPerDay;
    // FirstTime comes last, so that a visit's one turn at the wheel is not used up while there is
    // no spin to be had.
    if (!(DailyWheel::HasFreeSpin() || hasVideoSpin) || !player.FirstTime("wheel")) {
        return false;
    }
    OpenTab(player, LobbyTab::Play);
    TapAndSettle(player, *FindFirst<DailyWheelButton>()->button);
    const DailyWheel& wheel = *FindFirst<DailyWheel>();
    const bool isFree = Player::CanTap(wheel._spinButton);
    player.Shot(isFree ? "rewards_wheel_free" : "rewards_wheel_video");
    player.Tap(isFree ? *wheel._spinButton : *wheel._spinWithAds);
    player.WaitUntil("the wheel to stop", [&wheel] { return !wheel.IsSpinning(); });
    player.Wait(0.15F);
    player.Shot("rewards_wheel_prize");
    TapAndSettle(player, *wheel._exitButton);
    return true;
}

void BuyChest(Player& player, const ShopChestButton& offer) {
    const ShopPurchasePanel& panel = *offer.shopPurchasePanel;
    TapAndSettle(player, *offer.button);
    player.Shot(offer.chestSO->Price == 0 ? "rewards_shop_video" : "rewards_shop_purchase");
    TapAndSettle(player, *panel.purchaseButton);
    // Tried rather than demanded, as the panel may have closed with the purchase.
    player.TryTap(panel.closeButton);
}

/// Buys the dearest chest that leaves some money over, or else takes the one for a video.
bool Shop(Player& player) {
    // The larger of the two sums has to be left over. With 20000 in hand and a reserve of 2000,
    // the dearest chest allowed costs 18000.
    const int reserve = std::max(MoneyReserve, SavingsForTheTable());
    const ShopChestButton* best = nullptr;
    for (const ShopChestButton* offer : FindAll<ShopChestButton>(true)) {
        const int price = offer->chestSO->Price;
        const bool isWanted =
            price == 0 ? player.WantsVideos() : price + reserve <= ResourceManager::Instance()->TotalMoney();
        // A price of 0 marks the chest for a video. It loses to any chest that can be paid for, so
        // it is taken only when none can; of equal prices the first stays.
        if (isWanted && (!best || price > best->chestSO->Price)) {
            best = offer;
        }
    }
    if (!best || !player.FirstTime("shop")) {
        return false;
    }
    OpenTab(player, LobbyTab::Shop);
    player.Shot("rewards_shop");
    BuyChest(player, *best);
    return true;
}

bool OpenBonusEvent(Player& player) {
    const auto* events = FindFirst<GameEventsUI>(true);
    if (!events || !WantsBonusLevel(player, *events) || !player.FirstTime("bonus widget")) {
        return false;
    }
    OpenTab(player, LobbyTab::Play);
    player.TryTap(events->miniButton);
    return true;
}

} // namespace

bool WatchChest(Player& player) {
    const auto* chest = InLobby<ChestOpeningScreen>();
    if (!chest) {
        return false;
    }
    player.Wait(0.5F);
    player.Shot("rewards_chest_closed");
    // A chest may go straight to its end without offering to double, so either button ends the
    // wait.
    player.WaitUntil("a way to decline, or to go on", [chest] {
        return Player::CanTap(chest->_declineDoubleRewardButton) || Player::CanTap(chest->_pressToContinueButton);
    });
    player.Shot("rewards_chest_offer");
    if (player.WantsVideos() && Player::CanTap(chest->_acceptDoubleRewardButton)) {
        TapAndSettle(player, *chest->_acceptDoubleRewardButton);
    }
    // Declines if no video was wanted, or if the offer is still there after accepting; otherwise
    // this does nothing.
    player.TryTap(chest->_declineDoubleRewardButton);
    player.WaitUntil("the chest's end", [chest] { return Player::CanTap(chest->_pressToContinueButton); });
    player.Wait(0.3F);
    player.Shot(fmt::format("rewards_chest_{}_tiles", chest->_chestItemsParent->transform.ChildCount()));
    TapAndSettle(player, *chest->_pressToContinueButton);
    return true;
}

bool SpendStars(Player& player) {
    const auto* base = InLobby<BaseBuildingScreen>();
    if (!base) {
        return false;
    }
    // One press per call: as long as this button can be tapped the base is filled further, and
    // only then is the continue button considered.
    if (Player::CanTap(base->_spendResourcesButton)) {
        player.Wait(0.5F);
        player.Shot("rewards_base");
        player.Tap(*base->_spendResourcesButton);
        player.Wait(0.9F);
        player.Shot("rewards_base_filling");
        return true;
    }
    if (Player::CanTap(base->_continueButton)) {
        player.Wait(0.5F);
        player.Shot("rewards_base_popup");
        TapAndSettle(player, *base->_continueButton);
        return true;
    }
    return false;
}

bool AnswerBonusEvent(Player& player) {
    const Ref<GameEventsUI> events = InLobby<GameEventsUI>();
    if (!events || !Player::CanTap(events->playButton)) {
        return false;
    }
    player.Wait(0.5F);
    player.Shot("rewards_bonus_event");
    if (WantsBonusLevel(player, *events)) {
        // Noted before the tap, since playing leaves the lobby. If the level is lost,
        // WantsBonusLevel then finds the same level index and does not try again.
        Use<BonusMemory>().level = SaveManager::Instance()->LevelIndex();
        TapAndSettle(player, *events->playButton);
    }
    // The Ref is empty once the bonus level has replaced the lobby. If it still holds, the popup
    // was not wanted or did not lead on, and is declined.
    if (events) {
        TapAndSettle(player, *events->noButton);
    }
    return true;
}

bool CollectRewards(Player& player) {
    // Stops at the first errand that took a turn, so a call does one at most, in this order.
    return IsLobbyAtRest() && (ClaimGifts(player) || SpinWheel(player) || Shop(player) || OpenBonusEvent(player));
}

void TourRewards(Player& player) {
    player.Frame();
    SaveManager::Instance()->SaveMoneyData(20'000);
    SaveManager::Instance()->SaveStarResource(65);
    // One below the daily limit, so a player who wants videos still has a spin to take.
    SaveManager::Instance()->SaveDailySpinCount(DailyWheel::SpinsPerDay - 1);
    Use<Preferences>().SetInt(LevelEndCanvas::SkullBarKey, 10);
    for (int video = 0; video < 9; ++video) {
        SaveManager::Instance()->IncreaseGoldenAdCount();
    }
    // The same 5 goes to EnterLobby below. While the level index stands at it, WantsBonusLevel
    // says no, which keeps the tour out of the bonus level.
    Use<BonusMemory>().level = 5;
    EnterLobby(player, 5);
    PlayUntil(player, "the next level", [] { return !IsInLobby(); });
}

void TourBases(Player& player) {
    constexpr int FinishedBases = 5;
    player.Frame();
    SaveManager::Instance()->SaveBaseBuildingData({FinishedBases});
    EnterLobby(player, 3);
    player.Wait(0.6F);
    player.Shot("rewards_before_skull_lands");
    PlayUntil(player, "a quiet lobby", IsLobbyAtRest);
    OpenTab(player, LobbyTab::Base);
    const BaseBuildingScreen& screen = *FindFirst<BaseBuildingScreen>();
    TapAndSettle(player, *screen._nextBaseButton);
    player.Shot("rewards_base_to_come");
    TapAndSettle(player, *screen._previousBaseButton);
    // The step back above undid the step forward, so the first pass goes from the base the tab
    // opened on to the one before it. Five passes give the shots 5, 4, 3, 2 and 1.
    for (int base = FinishedBases; base > 0; --base) {
        TapAndSettle(player, *screen._previousBaseButton);
        player.Shot(fmt::format("rewards_base_{}", base));
    }
}

} // namespace bw
