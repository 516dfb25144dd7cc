/*
 * Plays the lobby's reward features, from base building and the daily wheel to shop chests, gifts
 * and events, and checks what is saved and what is shown. The fixture holds a player in the
 * start-up scene; a test first writes the save it needs, then enters the lobby and taps its way
 * through. Some tests go on to measure the layout on several screen shapes, comparing each with
 * the first, and others record the sprites expected soon before each frame. Those that change the
 * screen's size put it back at the end.
 */
#include "content/meta/rewards/RewardsData.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Screen.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "meta/base_building/BaseBuildingProgressBar.h"
#include "meta/base_building/BaseBuildingScreen.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/events/GameEventsUI.h"
#include "meta/events/SkullBar.h"
#include "meta/shell/ResourceScreenUI.h"
#include "meta/shop/GoldenAdCounter.h"
#include "meta/shop/ShopChestButton.h"
#include "meta/wheel/DailyWheelButton.h"
#include "playtest/LobbyTour.h"
#include "playtest/LobbyTurns.h"
#include "playtest/Player.h"
#include "playtest/RewardTurns.h"
#include "playtest/Scenario.h"
#include "run/results/LevelEndCanvas.h"
#include "support/PopupShape.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

namespace bw {
namespace {

using namespace std::chrono_literals;

SaveManager& Save() {
    return *SaveManager::Instance();
}

int Saved(ChestItemType currency) {
    // The currency's enum value is the index, so this order has to follow ChestItemType. An item
    // that is not one of these four makes `at` throw.
    const std::array amounts{Save().LoadDiamondAmount(), Save().LoadMoneyAmount(), Save().LoadButtonResource(),
                             Save().LoadStarResource()};
    return amounts.at(static_cast<std::size_t>(currency));
}

/// A player who accepts videos, in the start-up scene, where the save can still be prepared.
class RewardsPlayTest : public testing::Test {
protected:
    RewardsPlayTest() { player.Frame(); }

    // The record holds the base, the stage within it and the stars already paid into that stage.
    // Both saves come before the lobby is entered, so that the game starts from them.
    BaseBuildingScreen& OpenBases(BaseBuildingData record, int stars) {
        Save().SaveBaseBuildingData(record);
        Save().SaveStarResource(stars);
        EnterQuietLobby(player, 3);
        OpenTab(player, LobbyTab::Base);
        return *FindFirst<BaseBuildingScreen>();
    }

    void SpendAllStars(const BaseBuildingScreen& screen) {
        player.WaitUntil("the end of the stars", [&] {
            // The condition does the work: each check first tries to watch a chest, then to spend
            // stars. The wait ends once there was neither to do and the arrow to the next base can
            // be tapped again.
            return !WatchChest(player) && !SpendStars(player) && Player::CanTap(screen._nextBaseButton);
        });
        player.Wait(0.5F);
    }

    DailyWheel& OpenWheel() {
        TapAndSettle(player, *FindFirst<DailyWheelButton>()->button);
        return *FindFirst<DailyWheel>();
    }

    Player player{{.ads = AdsHabit::Accept}};
};

TEST_F(RewardsPlayTest, StarsFlowThroughStagesAndIntoTheNextBaseWithoutLoss) {
    const std::vector<int>& needs = Use<RewardsData>().stageRequirements;
    // Stage 3 already has 5 stars, so the sum finishes it, then stage 4 and with it base 0, then
    // stage 0 of base 1. The last 7 stay in that base's stage 1, which gives the record {1, 1, 7}.
    const BaseBuildingScreen& screen = OpenBases({0, 3, 5}, needs[3] - 5 + needs[4] + needs[0] + 7);
    SpendAllStars(screen);
    EXPECT_EQ(Save().LoadBaseBuildingData(), (BaseBuildingData{1, 1, 7}));
    EXPECT_EQ(Save().LoadStarResource(), 0);
    EXPECT_GT(Save().LoadDiamondAmount(), 0) << "the finished base's chest";

    const Text& title = *screen._baseBuildingProgressBar->_stageNameText;
    TapAndSettle(player, *screen._previousBaseButton);
    // Titles count bases from 1, while the record and the data count from 0.
    EXPECT_EQ(title.GetText(), "1. " + Use<RewardsData>().bases[0].name);
    EXPECT_FALSE(Player::CanTap(screen._previousBaseButton));
    TapAndSettle(player, *screen._nextBaseButton);
    EXPECT_EQ(title.GetText(), "2. " + Use<RewardsData>().bases[1].name);
}

TEST_F(RewardsPlayTest, StarsThatArriveWhileAnEarlierBaseIsShownAreSpentOnTheBaseInHand) {
    const BaseBuildingScreen& screen = OpenBases({1, 0, 0}, 0);
    TapAndSettle(player, *screen._previousBaseButton);
    // The stars arrive while base 0 is on show. Leaving the tab and coming back must return to
    // base 1, the one in hand, before any are spent.
    Save().SaveStarResource(5);
    OpenTab(player, LobbyTab::Shop);
    OpenTab(player, LobbyTab::Base);
    EXPECT_EQ(screen._baseBuildingProgressBar->_stageNameText->GetText(), "2. " + Use<RewardsData>().bases[1].name);
    SpendAllStars(screen);
    EXPECT_EQ(Save().LoadBaseBuildingData(), (BaseBuildingData{1, 0, 5}));
}

TEST_F(RewardsPlayTest, AnOverfullRecordIsClampedAndMovesOnWithoutCostingStars) {
    SpendAllStars(OpenBases({2, 99, 100'000}, 6));
    // The stage and its stars are beyond what base 2 can hold, so it counts as finished and base 3
    // begins. The 6 stars in the purse all arrive there, so the step itself cost none.
    EXPECT_EQ(Save().LoadBaseBuildingData(), (BaseBuildingData{3, 0, 6}));
    EXPECT_THAT(player.Logged().warnings, testing::Contains(testing::HasSubstr("base record")));
}

TEST_F(RewardsPlayTest, TheWheelPaysTheSliceItStopsOnAndWastesNoVideo) {
    EnterQuietLobby(player, 3);
    DailyWheel& wheel = OpenWheel();
    const std::vector<ChestRewardData>& prizes = Use<RewardsData>().wheelPrizes;
    for (int spin = 0; spin < DailyWheel::SpinsPerDay; ++spin) {
        // All amounts are noted beforehand, since the slice is known only once the wheel has
        // stopped.
        std::vector<int> before;
        for (const ChestRewardData& prize : prizes) {
            before.push_back(Saved(prize.ItemType));
        }
        const Button& button = spin == 0 ? *wheel._spinButton : *wheel._spinWithAds;
        // The second tap and the tap on the exit come while the wheel turns. They must neither
        // start another spin nor close the wheel.
        player.Tap(button);
        player.Tap(button);
        player.Tap(*wheel._exitButton);
        player.Wait(4.5F);

        // Turns the wheel's angle into a slice number. With eight prizes, 90 degrees would give
        // slice 2, and 350 degrees gives 7.8, which rounds to 8 and wraps to slice 0.
        const float slices = Repeat(wheel._wheelTransform->LocalEulerAngles().z, 360) / 360 * prizes.size();
        const std::size_t top = std::lround(slices) % prizes.size();
        EXPECT_EQ(Saved(prizes[top].ItemType), before[top] + prizes[top].Amount) << "spin " << spin;
    }
    // The first spin of the day is free, so only the others count as watched videos.
    EXPECT_EQ(Save().LoadGoldenAdCount(), DailyWheel::SpinsPerDay - 1);
    EXPECT_FALSE(Player::CanTap(wheel._spinButton) || Player::CanTap(wheel._spinWithAds));

    auto& clock = Use<WallClock>();
    // After the wait the clock stands about 25 hours before the saved time, and the label shows
    // one hour: it leaves out whole days. The prefix allows for a few seconds of play.
    clock.Set(Save().LoadDailySpinDateTime() - 25h - 1s);
    player.Wait(1);
    EXPECT_THAT(wheel._wheelReloadTimeLabel->GetText(), testing::StartsWith("01:00:0"));
    // 26 hours on from there is about an hour past the saved time, so the free spin is back.
    clock.Set(clock.Now() + 26h);
    player.Wait(1);
    EXPECT_TRUE(Player::CanTap(wheel._spinButton));
}

TEST_F(RewardsPlayTest, AVideosSpinThatIsCutShortIsStillOwed) {
    // One spin is already used, so the next one has to be paid for with a video.
    Save().SaveDailySpinCount(1);
    EnterQuietLobby(player, 3);
    player.Tap(*OpenWheel()._spinWithAds);
    // Loading the scene anew cuts the spin off after its video was accepted but before the wheel
    // could stop.
    SceneManagementEvents::LoadScene();
    player.Wait(1);

    const DailyWheel& wheel = OpenWheel();
    // The owed spin is offered on the plain button, without a second video. Once it is taken the
    // count is 2 and that button is closed again.
    player.Tap(*wheel._spinButton);
    player.Wait(4.5F);
    EXPECT_EQ(Save().LoadDailySpinCount(), 2);
    EXPECT_FALSE(Player::CanTap(wheel._spinButton));
}

TEST_F(RewardsPlayTest, TheShopChargesOnceAndAVideoDoublesTheChest) {
    const ConstantChestReward& squadChest = Use<RewardsData>().shopChests.at(1);
    // One coin more than the price shows that the chest is charged once, and leaves too little for
    // a second.
    EnterQuietLobby(player, 3, squadChest.Price + 1);
    OpenTab(player, LobbyTab::Shop);
    // Relies on the buttons being found in the order of the chests in the data.
    const ShopChestButton& offer = *FindAll<ShopChestButton>().at(1);
    TapAndSettle(player, *offer.button);
    player.Tap(*offer.shopPurchasePanel->purchaseButton);
    EXPECT_EQ(Save().LoadMoneyAmount(), 1);
    const int stars = Save().LoadStarResource();
    EXPECT_GT(stars, 0) << "granted before it is shown";

    ASSERT_TRUE(WatchChest(player));
    // The player accepts the video that doubles the rewards, so the stars granted at the purchase
    // are granted once more.
    EXPECT_EQ(Save().LoadStarResource(), 2 * stars);
    TapAndSettle(player, *offer.button);
    EXPECT_FALSE(Player::CanTap(offer.shopPurchasePanel->purchaseButton));
}

/// Screen pixels in canvas units.
float Units(float pixels) {
    // The scale is that of the present screen size, so lengths have to be converted before the
    // size changes again.
    return pixels / Canvas::ScaleFactor();
}

Rect On(SceneObject& object) {
    return RectTransform::Of(object).ScreenRect();
}

/// Buys the shop's chest at `index` on a screen of `shape` and waits for the offer to double its rewards.
const ChestOpeningScreen& OpenShopChestAt(Player& player, const Vec2Int& shape, std::size_t index) {
    Screen::SetSize(shape);
    // Gives the layout time to settle into the new shape before anything is tapped.
    player.Wait(0.5F);
    OpenTab(player, LobbyTab::Shop);
    const ShopChestButton& offer = *FindAll<ShopChestButton>().at(index);
    TapAndSettle(player, *offer.button);
    player.Tap(*offer.shopPurchasePanel->purchaseButton);
    const ChestOpeningScreen& chest = *FindFirst<ChestOpeningScreen>();
    // Returns with the offer open and unanswered, so that the caller can measure it before
    // accepting.
    player.WaitUntil("the offer to double", [&] { return Player::CanTap(chest._declineDoubleRewardButton); });
    return chest;
}

TEST_F(RewardsPlayTest, AChestAndItsTilesFillATallScreenAndItsOfferStandsBeforeItWithinReach) {
    const ConstantChestReward& squadChest = Use<RewardsData>().shopChests.at(1);
    // Enough for one chest on each of the four shapes.
    EnterQuietLobby(player, 3, 4 * squadChest.Price);
    // On a 9:16 screen: how far the offer's top stands over the chest's mouth, as a share of the chest's size.
    std::optional<float> coverAtRest;
    // The 9:16 shape has to come first, since it sets the measure that the others are held to.
    for (const Vec2Int& shape : {Vec2Int(540, 960), Vec2Int(540, 1170), Vec2Int(540, 1260), Vec2Int(600, 800)}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        const ChestOpeningScreen& chest = OpenShopChestAt(player, shape, 1);
        const float height = Units(Screen::Size().y);

        // The offer hides the grown chest as it does on a 9:16 screen, and keeps its buttons within a thumb's reach.
        const float scale = chest._chestOpeningPosition->Parent()->LocalScale().y;
        const float mouth = chest._chestOpeningPosition->Position().y;
        // Divided by the chest's scale, so that a grown chest needs an offer that grew along with
        // it.
        const float cover = Units(On(chest._doubleRewardsPanel->object).max.y - mouth) / scale;
        coverAtRest = coverAtRest.value_or(cover);
        EXPECT_GE(cover, *coverAtRest - 0.5F) << "the chest shows over the offer";
        EXPECT_LE(Units(On(chest._acceptDoubleRewardButton->object).Center().y), 600) << "beyond a thumb's reach";
        EXPECT_GE(Units(On(chest._declineDoubleRewardButton->object).Center().y), 40) << "on the bottom edge";
        TapAndSettle(player, *chest._acceptDoubleRewardButton);
        player.WaitUntil("the chest's end", [&] { return Player::CanTap(chest._pressToContinueButton); });

        // The doubled tiles stand under the title, with no band of bare backdrop between them.
        const float title = On(*chest._chestNameText->object.Parent()).min.y;
        float top = 0;
        for (const Transform* tile : chest._chestItemsParent->transform.Children()) {
            // Finds the upper edge of the highest tile. The gap from there to the title may be at
            // most a tenth of the screen's height, and the two must not overlap.
            top = std::max(top, On(tile->object).max.y);
        }
        EXPECT_LE(Units(title - top), height / 10) << "a band of backdrop over the tiles";
        EXPECT_GE(title, top);
        TapAndSettle(player, *chest._pressToContinueButton);
    }
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(RewardsPlayTest, AShortGridOfTilesGrowsWithTheChestOnATallScreen) {
    EnterQuietLobby(player, 3);
    std::optional<float> atRest;
    for (const Vec2Int& shape : {Vec2Int(540, 960), Vec2Int(540, 1170), Vec2Int(540, 1260), Vec2Int(600, 800)}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        // The chest for a video holds three rewards, and doubled they stand in two rows of three.
        const ChestOpeningScreen& chest = OpenShopChestAt(player, shape, 0);
        TapAndSettle(player, *chest._acceptDoubleRewardButton);
        player.WaitUntil("the chest's end", [&] { return Player::CanTap(chest._pressToContinueButton); });
        // Six tiles in three columns make the two rows that the sizes below are meant for.
        ASSERT_EQ(chest._chestItemsParent->ColumnsFor(6), 3);

        const float tile = chest._chestItemsParent->CellSizeNow().y;
        atRest = atRest.value_or(tile);
        // Only screens taller than the canvas's reference height have room to grow, so the others
        // are not asked for larger tiles.
        if (Units(Screen::Size().y) > Canvas::ReferenceSize.y + 1) {
            EXPECT_GE(tile, *atRest * 1.1F) << "the tiles keep their 9:16 size beside a grown chest";
        }
        // They still stand under the title, and whole on the screen.
        const float title = On(*chest._chestNameText->object.Parent()).min.y;
        for (const Transform* each : chest._chestItemsParent->transform.Children()) {
            const Rect rect = On(each->object);
            EXPECT_LE(rect.max.y, title);
            EXPECT_GE(rect.min.x, 0);
            EXPECT_LE(rect.max.x, Screen::Size().x);
        }
        TapAndSettle(player, *chest._pressToContinueButton);
    }
    Screen::SetSize(Screen::DefaultSize);
}

/// The box on the screen, in pixels, round the models of the base in the middle of the bases' tab, each model's
/// own box turned with it, since the scene leans.
Rect BaseOnShow(const BaseBuildingScreen& screen) {
    const Vec2 size = Screen::Size();
    // Starts inside out, with the minimum at the far corner and the maximum at zero, so that the
    // first point on the screen sets both. With no model on show it stays that way.
    Rect box{Vec2(size.x, size.y), Vec2(0, 0)};
    for (const MeshRenderer* model : screen._baseBuildingsRoot->object.GetAllInChildren<MeshRenderer>()) {
        const Bounds bounds = model->LocalBounds();
        const Vec3 middle = Camera::Main()->WorldToScreenPoint(model->transform.TransformPoint(bounds.Center()));
        // Leaves out models whose middle lies beside the screen, such as those of neighbouring
        // bases.
        if (middle.x < 0 || middle.x > size.x) {
            continue;
        }
        // Each bit of the number picks the lower or upper bound on one axis: 5, binary 101, takes
        // the upper x, the lower y and the upper z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point((corner & 1) != 0 ? bounds.max.x : bounds.min.x,
                             (corner & 2) != 0 ? bounds.max.y : bounds.min.y,
                             (corner & 4) != 0 ? bounds.max.z : bounds.min.z);
            const Vec3 pixel = Camera::Main()->WorldToScreenPoint(model->transform.TransformPoint(point));
            box.min = glm::min(box.min, Vec2(pixel));
            box.max = glm::max(box.max, Vec2(pixel));
        }
    }
    return box;
}

TEST_F(RewardsPlayTest, TheBaseOnShowGrowsIntoATallScreensHeightWithinItsWidthAndStandsOverTheArrows) {
    const BaseBuildingScreen& screen = OpenBases({4, 2, 0}, 0);
    std::optional<float> tallAtRest;
    std::optional<float> seaAtRest;
    for (const Vec2Int& shape : PhoneShapes) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Screen::SetSize(shape);
        player.Wait(0.5F);
        const Rect base = BaseOnShow(screen);
        const float added = Units(Screen::Size().y) - Canvas::ReferenceSize.y;
        const float tall = Units(base.max.y - base.min.y);
        const float sea = Units(base.min.y - On(screen._nextBaseButton->object).max.y);
        // The first of the shapes sets the base's height and the sea's depth at rest, which all
        // later ones are compared with.
        tallAtRest = tallAtRest.value_or(tall);
        seaAtRest = seaAtRest.value_or(sea);

        // It cannot grow wider than the screen, but it takes at least a fifth of the added height, and the rest goes
        // to the sea above it, where the small isles and the boat are, not to a band between it and the arrows.
        const float grown = std::max(added, 0.0F) / 5;
        // With 500 units of added height, the base must be at least 99 taller than at rest, and
        // the sea below it at most 101 deeper. The single unit absorbs rounding.
        EXPECT_GE(tall, *tallAtRest + grown - 1) << "the base keeps its 9:16 size";
        EXPECT_LE(sea, *seaAtRest + grown + 1) << "a band of sea between the base and the arrows";
        // The base may stick out by a hundredth of the width on either side, 5.4 pixels on a
        // screen 540 wide.
        EXPECT_GE(base.min.x, -Screen::Size().x / 100.0F) << "cut at the left";
        EXPECT_LE(base.max.x, Screen::Size().x * 1.01F) << "cut at the right";
    }
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(RewardsPlayTest, AChestsTilesPicturesAreExpectedSoonBeforeTheTilesFlyOut) {
    const ConstantChestReward& royalChest = Use<RewardsData>().shopChests.back();
    EnterQuietLobby(player, 3, royalChest.Price);
    OpenTab(player, LobbyTab::Shop);
    const ShopChestButton& offer = *FindAll<ShopChestButton>().back();
    TapAndSettle(player, *offer.button);
    // Looked at before each frame: what is expected soon then can be painted ahead on the frame before a tile shows.
    std::vector<SpritePtr> expectedBefore;
    std::vector<SpritePtr> tilePictures;
    // Has to be set before the purchase, so that the frames ahead of the first tile are seen as
    // well.
    player.beforeFrame = [&] {
        const auto* chest = FindFirst<ChestOpeningScreen>();
        // Once a tile's picture has been seen both lists are frozen, so the expectations kept are
        // those of the frame before.
        if (!tilePictures.empty() || !chest) {
            return;
        }
        for (const UiImage* image : chest->_chestItemsParent->object.GetAllInChildren<UiImage>()) {
            // Small sprites are passed over; only those of at least PicturePixels pixels count as
            // pictures.
            if (image->sprite && image->sprite->Width() * image->sprite->Height() >= Sprite::PicturePixels) {
                tilePictures.push_back(image->sprite);
            }
        }
        if (tilePictures.empty()) {
            // Replaced on each frame without a picture rather than added to, so a sprite that was
            // expected only earlier does not count.
            expectedBefore.clear();
            for (const auto& soon : Use<RenderScene>().ExpectedSoon()) {
                expectedBefore.push_back(soon.lock());
            }
        }
    };
    player.Tap(*offer.shopPurchasePanel->purchaseButton);
    ASSERT_TRUE(WatchChest(player));
    // The callback refers to this test's local lists, while the player belongs to the fixture and
    // outlives them.
    player.beforeFrame = nullptr;
    ASSERT_FALSE(tilePictures.empty()) << "the royal chest holds gear";
    for (const SpritePtr& picture : tilePictures) {
        EXPECT_THAT(expectedBefore, testing::Contains(picture));
    }
}

TEST_F(RewardsPlayTest, EachGiftIsClaimedOnceAndItsCountStartsAgain) {
    // Fills the skull bar exactly to its first gift, and the loop below takes the golden count two
    // past its goal.
    Use<Preferences>().SetInt(LevelEndCanvas::SkullBarKey, Use<RewardsData>().skullThresholds[0]);
    for (int video = 0; video < Use<RewardsData>().goldenAdGoal + 2; ++video) {
        Save().IncreaseGoldenAdCount();
    }
    EnterQuietLobby(player, 3);
    SkullBar& skulls = *FindFirst<SkullBar>();
    skulls.UpdateBar();
    // Past the second skull's flight and count, after which a button bound anew would pay twice.
    player.Wait(2.5F);
    player.Tap(*skulls.giftButton);
    // The gift's index and the count change with the tap itself, before the chest has been
    // watched.
    EXPECT_EQ(Use<Preferences>().GetInt(SkullBar::GiftIndexKey), 1);
    EXPECT_EQ(Use<Preferences>().GetInt(LevelEndCanvas::SkullBarKey), 0);
    ASSERT_TRUE(WatchChest(player));
    EXPECT_FALSE(Player::CanTap(skulls.giftButton));
    EXPECT_GT(Save().LoadDiamondAmount(), 0);
    EXPECT_EQ(FindFirst<ResourceScreenUI>()->gemCountLabel->GetText(), std::to_string(Save().LoadDiamondAmount()))
        << "paid while the header was hidden";

    const GoldenAdCounter& golden = *FindFirst<GoldenAdCounter>();
    player.Tap(*golden._claimButton);
    // Claiming sets the count to 0; the two videos past the goal are not carried over.
    EXPECT_EQ(Save().LoadGoldenAdCount(), 0);
    ASSERT_TRUE(WatchChest(player));
    EXPECT_FALSE(Player::CanTap(golden._claimButton));
}

TEST_F(RewardsPlayTest, AnEventIsAnnouncedDespiteAShortSavedStatusAndItsLevelCanBePlayed) {
    const int level = Use<RewardsData>().events.at(1).unlockLevel;
    // One entry for three events, as a save might hold from a time with fewer of them. The missing
    // ones have to be read as not yet shown.
    Save().SaveGameEventShownStatus({true});
    EnterLobby(player, level);
    PlayUntil(player, "the bonus level", [] { return !IsInLobby(); });
    // The first event was marked beforehand and the second is announced at its unlock level, while
    // the third stays unshown.
    EXPECT_THAT(Save().GetGameEventShownStatus(), testing::ElementsAre(true, true, false));
    EXPECT_EQ(LocalPublisher::Current().GetHistory().levelEvents.back().kind, Publisher::LevelKind::Bonus);
}

} // namespace
} // namespace bw
