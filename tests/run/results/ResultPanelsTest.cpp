/*
 * Shows the result panels without playing a run: the tests set a level number, load the panels
 * alone and raise the game events that a won or lost level would raise. Load comes first and finds
 * the panel and the wheel anew, then Win or a losing event brings up the result. Presses are made
 * by calling a button's onClick, and their outcome is read from the save, the preferences, the
 * labels and counters on the scene requests. A counter set up with Intercept has to be in place
 * before the press it should count.
 */
#include "content/run/results/ResultPanels.h"
#include "content/run/level_end/LevelEndTuning.h"
#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/levels/SceneManagement.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "run/results/CannonOfferPopup.h"
#include "run/results/LevelEndCanvas.h"
#include "run/results/LevelEndMultiply.h"
#include "run/results/LevelResultUI.h"
#include "run/results/LoseCanvas.h"
#include "support/GameTest.h"

#include <fmt/core.h>

#include <optional>

namespace bw {
namespace {

class ResultPanelsTest : public GameTest {
protected:
    // The level number is set before the panels are built. Both references are replaced on each
    // call, so a test may load several times.
    void Load(int level) {
        SetLevel(level);
        LoadLevel(BuildResultPanels);
        publisher.CloseCard();
        panel = FindFirst<LevelEndCanvas>();
        wheel = FindFirst<LevelEndMultiply>();
    }
    // The platform's death is raised twice on purpose: rewards must come once however often the
    // level ends. The wait gives the panel time to arrive before a test reads it.
    void Win(int level) {
        Load(level);
        GameManager::Instance()->ChangeGameState(GameState::LevelEnd);
        GameEvents::OnEndGamePlatformDeath();
        GameEvents::OnEndGamePlatformDeath();
        RunSeconds(2.5F);
    }
    /// Counts the request in place of loading the scene.
    const int& Intercept(Event<>& request) {
        // With the scene manager unsubscribed, a press leaves the panels standing, so they can
        // still be inspected. The returned reference is a live counter.
        request.Unsubscribe(SceneManagement::Instance());
        return Count(request);
    }
    static int Skulls() { return Use<Preferences>().GetInt(LevelEndCanvas::SkullBarKey); }

    Ref<LevelEndCanvas> panel;
    Ref<LevelEndMultiply> wheel;
};

TEST_F(ResultPanelsTest, TheFirstLevelGivesSniperCardsAndNoWheel) {
    Win(1);
    EXPECT_EQ(Save().LoadSoldierCardAmount(SoldierType::Sniper), 6);
    EXPECT_EQ(panel->missionLabel->GetText(), "MISSION 1");
    EXPECT_EQ(panel->moneyResourceLabel->GetText(), std::to_string(Resources().TotalMoney()));
    EXPECT_EQ(Skulls(), 0);
    EXPECT_FALSE(wheel->_multiplyButton->AcceptsClicks());

    // Set up after the win, so it counts just the press below.
    const int& nexts = Intercept(SceneManagementEvents::OnNextLevelButtonPressed);
    ASSERT_TRUE(wheel->_nextLevelButtonBig->AcceptsClicks());
    wheel->_nextLevelButtonBig->onClick();
    RunSeconds(0.2F);
    EXPECT_EQ(nexts, 1);
    // Moving on here counts as one missed video, whereas the test with a watched video expects
    // none.
    EXPECT_EQ(publisher.GetHistory().missedVideoNotices, 1);
}

// A win of level 2 is worth 5 skulls. Paying for both of the deaths that Win raises would give 10.
TEST_F(ResultPanelsTest, SkullsArePaidOnceHoweverOftenTheLevelEnds) {
    Win(2);
    EXPECT_EQ(Skulls(), 5);
    EXPECT_EQ(Save().LoadSoldierCardAmount(SoldierType::Sniper), 0);
}

TEST_F(ResultPanelsTest, TheBarCountsUpToTheNextSoldier) {
    // With the others due at 1, the Tank at 5 is the next soldier to unlock after level 2.
    for (Soldier* soldier : Use<SoldiersHolder>().Soldiers) {
        soldier->SetUnlockAt(soldier->soldierType == SoldierType::Tank ? 5 : 1);
    }
    Win(2);
    // The expected values fit the number of the next level over the Tank's 5: 3 / 5 = 60% after
    // level 2, and 5 / 5 after level 4.
    EXPECT_EQ(panel->unlockPercentageLabel->GetText(), "%60");
    EXPECT_FLOAT_EQ(panel->soldierFillImg->fillAmount, 0.6F);
    Win(4);
    EXPECT_EQ(panel->unlockPercentageLabel->GetText(), "Tank UNLOCKED!");
    EXPECT_EQ(Use<Preferences>().GetInt(LevelEndCanvas::LastSoldierUnlockKey), 5);
    // The unlock at 5 is already on record this time, and the bar still has to read full.
    Win(4);
    EXPECT_FLOAT_EQ(panel->soldierFillImg->fillAmount, 1) << "the same index again, as after a bonus level";
}

// While the offer is open the backdrop stays hidden; the watched video grants the cannon and
// brings the backdrop back.
TEST_F(ResultPanelsTest, TheCannonIsOfferedFirstAfterTheThirdLevel) {
    Win(3);
    EXPECT_FALSE(panel->backdrop->ActiveSelf());
    panel->_cannonOfferPopup->_watchAdButton->onClick();
    WatchVideo();
    RunFrames(2);
    EXPECT_TRUE(Save().HasLevelEndCannon());
    EXPECT_TRUE(panel->backdrop->ActiveSelf());

    Win(3);
    EXPECT_FALSE(panel->backdrop->ActiveSelf()) << "owned or not";
}

TEST_F(ResultPanelsTest, TheWheelOffersTheSliceUnderTheNeedleInBothDirections) {
    Win(2);
    const std::vector<float>& slices = Use<LevelEndTuning>().multipliers;
    std::set<std::string> offers;
    // The frames have to suffice for the needle to pass over the whole dial, since the count of
    // offers at the end expects each different multiplier to have turned up.
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        const Vec3 mark = wheel->_needleTransform->LocalPosition();
        // Negating x measures the angle from the left end of the half circle: 0 at the left, Pi at
        // the right. With 5 slices, a needle pointing straight up gives 0.5 * 5 = 2.5, which is
        // index 2, the middle one.
        const float slice = std::atan2(mark.y, -mark.x) / Pi * static_cast<float>(slices.size());
        // Close to a border the label may show either neighbour, so those frames are skipped. This
        // also keeps the right end, where the index would equal the number of slices, away from
        // at().
        if (std::abs(slice - std::round(slice)) > 0.1F) {
            const int money = Resources().GetMultipliedMoneyAmount(slices.at(static_cast<int>(slice)));
            ASSERT_EQ(wheel->_multipliedMoneyLabel->GetText(), fmt::format("+ {}", money)) << slice;
            offers.insert(wheel->_multipliedMoneyLabel->GetText());
        }
    }
    // Both sides are sets, so a multiplier that occurs twice on the dial counts once.
    EXPECT_EQ(offers.size(), std::set(slices.begin(), slices.end()).size());
}

TEST_F(ResultPanelsTest, AClosedVideoGivesTheWayOnBackAndAWatchedOnePaysWhatWasShown) {
    Win(2);
    const int& nexts = Intercept(SceneManagementEvents::OnNextLevelButtonPressed);
    RunSeconds(2);
    wheel->_multiplyButton->onClick();
    RunFrames(2);
    // While the video is open the way on is barred, so a level cannot be left in the middle of it.
    EXPECT_FALSE(wheel->_nextLevelButton->AcceptsClicks());
    publisher.CloseCard();
    // Taken right after the video closes; the needle must have left this place 0.6 s later, which
    // shows that the wheel turns again.
    const Vec3 stoppedAt = wheel->_needleTransform->LocalPosition();
    RunSeconds(0.6F);
    EXPECT_TRUE(wheel->_nextLevelButton->AcceptsClicks());
    EXPECT_NE(wheel->_needleTransform->LocalPosition(), stoppedAt);

    // Read before the press, because the payment has to match what the player saw at that moment
    // and not a later slice.
    const std::string shown = wheel->_multipliedMoneyLabel->GetText();
    wheel->_multiplyButton->onClick();
    RunFrames();
    WatchVideo();
    EXPECT_EQ(fmt::format("+ {}", Save().LoadMoneyAmount()), shown);
    // The watched video leads on to the next level by itself; the next button is not pressed in
    // this test.
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(publisher.GetHistory().missedVideoNotices, 0);
}

// Turns pixels into canvas units, in which the limits below are given. With a scale factor of 0.5,
// 480 pixels are 960 units.
float Units(float pixels) {
    return pixels / Canvas::ScaleFactor();
}

// The rectangle is in pixels with y counted up from the bottom edge, so min.y is an element's
// lower side.
Rect On(const Component& element) {
    return RectTransform::Of(element.object).ScreenRect();
}

TEST_F(ResultPanelsTest, ATallScreenGrowsThePanelAndFillsItsWheelAndKeepsTheButtonWithinReach) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        // Filled by the first shape, the 9:16 one, which therefore has to stay at the head of the
        // list. It starts empty for each level because the two levels show different buttons.
        std::optional<Vec2> bandsAtRest;
        for (const Vec2Int& shape : {Vec2Int(540, 960), Vec2Int(540, 1170), Vec2Int(540, 1260), Vec2Int(600, 800)}) {
            SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
            // The shape is set before the panels are loaded, so they are laid out for it from the
            // start.
            Screen::SetSize(shape);
            Win(level);
            const float height = Units(Screen::Size().y);
            const Rect box = RectTransform::Of(*panel->panel).ScreenRect();
            // The dimmed scene over the stars and under the panel, or under the small next button where that shows
            // under it, after the wheel.
            const Rect small = On(*wheel->_nextLevelButton);
            const float lowest = level == 1 ? box.min.y : small.min.y;
            // x is the band over the stars and y the band under the lowest element.
            const Vec2 bands{Units(Screen::Size().y - On(*FindFirst<LevelResultUI>()).max.y), Units(lowest)};
            if (!bandsAtRest) {
                bandsAtRest = bands;
            }
            // The panel takes the most of the added height; its margins stay within a tenth of the screen, or within
            // what a 9:16 screen shows.
            const float added = height - Canvas::ReferenceSize.y;
            // On a screen 2340 units high a band may take 234 units, or more if it already did at
            // 9:16. The half unit here and below allows for rounding.
            EXPECT_LE(bands.x, std::max(bandsAtRest->x, height / 10) + 0.5F) << "a band over the stars";
            EXPECT_LE(bands.y, std::max(bandsAtRest->y, height / 10) + 0.5F) << "a band under the panel";
            // At least half of the added height goes to the panel: with 420 units added it must be
            // 1380 + 210 = 1590 high.
            EXPECT_GE(Units(box.Size().y), 1380 + added / 2 - 0.5F) << "the panel does not grow with the screen";

            const Rect button =
                RectTransform::Of((level == 1 ? wheel->_nextLevelButtonBig : wheel->_multiplyButton)->object)
                    .ScreenRect();
            // A fixed limit that does not grow with the screen, as a thumb does not either.
            EXPECT_LE(Units(button.Center().y), 600) << "within a thumb's reach of the bottom edge";
            EXPECT_GE(Units(small.min.y), 30) << "the small button stands off the bottom edge";
            if (level != 1) {
                // A taller phone's bottom edge is harder to reach, so the small button stands further off it.
                EXPECT_GE(Units(small.min.y), bandsAtRest->y + added * 0.05F - 0.5F) << "the small button comes nearer";
            }
            // The wheel's place must fit between the button below it and the soldier's bar above
            // it without touching either.
            const Rect place = RectTransform::Of(*wheel->_multiplyParent).ScreenRect();
            EXPECT_GE(place.min.y, button.max.y);
            EXPECT_LE(place.max.y, RectTransform::Of(panel->soldierFillImg->object).ScreenRect().min.y);
            // The first level offers no wheel, so there is no dial to measure.
            if (level == 1) {
                continue;
            }
            // The dial and its amounts fill the wheel's place rather than float in the middle of a tall one.
            const Rect dial = On(*wheel->_needleTransform->Parent()->Parent()->object.Get<RectTransform>());
            const Rect amounts = On(*wheel->_multipliedMoneyLabel->object.Parent()->Get<RectTransform>());
            EXPECT_LE(place.max.y - dial.max.y, place.Size().y / 5) << "room over the dial";
            EXPECT_LE(amounts.min.y - place.min.y, place.Size().y / 5) << "room under the amounts";
            EXPECT_LE(dial.max.x - dial.min.x, place.max.x - place.min.x);
        }
    }
    // The screen size outlives the test. The checks above are EXPECTs, which do not leave the test
    // when they fail, so this line is still reached.
    Screen::SetSize(Screen::DefaultSize);
}

TEST_F(ResultPanelsTest, ALostLevelRestartsButALostBonusLevelMovesOn) {
    for (const bool isBonus : {false, true}) {
        // A fresh load for each case, so that neither the panel nor the counters carry over.
        Load(3);
        const int& restarts = Intercept(SceneManagementEvents::OnRestartLevelButtonPressed);
        const int& nexts = Intercept(SceneManagementEvents::OnNextLevelButtonPressed);
        (isBonus ? GameEvents::OnBonusLevelFailed : GameEvents::OnBulletsRanOut)();
        Button& button = *FindFirst<LoseCanvas>()->restartButton;
        ASSERT_TRUE(button.AcceptsClicks());
        button.onClick();
        EXPECT_EQ(restarts, isBonus ? 0 : 1);
        EXPECT_EQ(nexts, isBonus ? 1 : 0);
    }
}

} // namespace
} // namespace bw
