/*
 * Checks the video offers around the level's end: popups before the gun starts, buttons during the
 * drive, and the dial that multiplies bullets. The common path is to bring up an offer, accept or
 * decline it, then finish the publisher's card with WatchVideo or drop it with CloseCard, and a
 * reward may follow only the first. Popups and the dial can be built alone in a loaded level,
 * while the other cases let the level bring them up. One case measures a popup's layout on several
 * screen shapes.
 */
#include "content/run/level_end/LevelEndOffers.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "run/level_end/BulletMultiply.h"
#include "run/level_end/LevelEndPopups.h"
#include "run/level_end/LevelEndTest.h"
#include "run/level_end/gun/LevelEndBullet.h"
#include "run/level_end/gun/LevelEndCannon.h"

#include <fmt/core.h>

#include <optional>

namespace bw {
namespace {

using enum PopUpOffer::PopupType;

class LevelEndOffersTest : public LevelEndTest {
protected:
    static PopUpOffer* OpenOffer() {
        // Returns null while no offer is on screen, so it can serve as the condition of RunUntil.
        // Just the last offer found is considered, and it must have its root active.
        const std::vector<PopUpOffer*> offers = FindAll<PopUpOffer>();
        return !offers.empty() && offers.back()->_root->ActiveSelf() ? offers.back() : nullptr;
    }
    std::string ButtonsOnShow() const {
        std::string names;
        // Spells the visible buttons by the first letter of their objects' names, in this fixed
        // order: D for the double gun, C for the cannon, T for the triple gun. Hidden buttons add
        // nothing.
        for (const Button* button :
             {Screen()._doubleGunButton, Screen()._levelEndCannonButton, Screen()._tripleGunButton}) {
            names += button->object.ActiveSelf() ? button->object.name.substr(0, 1) : "";
        }
        return names;
    }
};

TEST_F(LevelEndOffersTest, APopupAnswersAtOnceAndGrantsOnlyAfterItsVideo) {
    Ref<PopUpOffer> offer;
    LoadLevel([&](SceneObject& root) { offer = BuildOffer(root.AddChild("Offer"), DoubleBullets, {}); });
    const int& accepted = Count(offer->OnOfferAccepted);
    const int& granted = Count(offer->OnRewardGranted);
    offer->ShowPanel();
    // Checked at 1.9 and again at 2.1 seconds, which pins the moment the decline button wakes to
    // about two seconds after opening.
    RunSeconds(1.9F);
    EXPECT_FALSE(offer->_decline->AcceptsClicks());
    RunSeconds(0.2F);
    EXPECT_TRUE(offer->_decline->AcceptsClicks());

    publisher.SetAdsReady(false);
    // With no video ready the press must change nothing: the popup stays open, and the count of 1
    // below shows that this press was not taken as an acceptance.
    offer->AcceptButton();
    EXPECT_TRUE(offer->_root->ActiveSelf());
    publisher.SetAdsReady(true);
    offer->AcceptButton();
    // Acceptance is reported before the video ends, the reward after it, so listeners must not
    // treat the first event as a grant.
    EXPECT_EQ(std::pair(accepted, granted), std::pair(1, 0));
    WatchVideo();
    EXPECT_EQ(granted, 1);
}

/// Screen pixels in canvas units.
float Units(float pixels) {
    return pixels / Canvas::ScaleFactor();
}

Rect On(const Component& element) {
    return RectTransform::Of(element.object).ScreenRect();
}

TEST_F(LevelEndOffersTest, AnOfferWithAPictureTakesATallScreensHeightAndKeepsItsButtonsWithinReach) {
    struct Look {
        float overShare;
        float acceptMiddle;
        float pictureHeight;
    };
    std::optional<Look> atRest;
    // The 9:16 shape has to come first, as its look becomes the measure for the others. Two taller
    // shapes follow, then a squat one that tests the limits without the growth check.
    for (const Vec2Int& shape : {Vec2Int(540, 960), Vec2Int(540, 1170), Vec2Int(540, 1260), Vec2Int(600, 800)}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        bw::Screen::SetSize(shape);
        Ref<PopUpOffer> offer;
        LoadLevel([&](SceneObject& root) { offer = BuildOffer(root.AddChild("Offer"), Cannon, CannonOfferLook()); });
        offer->ShowPanel();
        RunSeconds(2.1F);
        const float height = Units(bw::Screen::Size().y);
        const Rect picture = On(*offer->_offerImage);
        // The share of the screen left over the panel: a panel whose top lies at 90 percent of the
        // height gives 0.1. Lengths are turned into canvas units so that they compare between
        // resolutions.
        const Look look{.overShare = 1 - Units(On(*offer->_panel->object.Get<RectTransform>()).max.y) / height,
                        .acceptMiddle = Units(On(*offer->_accept).Center().y),
                        .pictureHeight = Units(picture.Size().y)};
        if (!atRest) {
            atRest = look;
        }
        // The dimmed scene over the panel keeps the share of the screen that it has at 9:16, and the buttons stay where
        // a thumb reaches them.
        EXPECT_LE(look.overShare, atRest->overShare + 0.005F) << "a band of dimmed scene over the panel";
        EXPECT_LE(look.acceptMiddle, atRest->acceptMiddle + 0.5F) << "beyond a thumb's reach";
        EXPECT_GE(Units(On(*offer->_decline).min.y), 200) << "too near the bottom edge";
        EXPECT_GE(On(*offer->_decline).min.y, 0);

        // The prize grows into the taller window as far as its width allows, and stays in it.
        const Rect window = RectTransform::Of(*offer->_offerImage->object.Parent()->Parent()).ScreenRect();
        EXPECT_TRUE(window.Contains(picture.min) && window.Contains(picture.max));
        if (height > Canvas::ReferenceSize.y + 1) {
            EXPECT_GE(look.pictureHeight, atRest->pictureHeight * 1.2F) << "the picture keeps its 9:16 size";
        }
    }
    bw::Screen::SetSize(bw::Screen::DefaultSize);
}

TEST_F(LevelEndOffersTest, DecliningShowsAnInterstitialByTypeAndVariant) {
    // DoubleStar under variants 0 and 1 shows that the variant matters; DoubleStar and Cannon
    // under variant 0 show that the type does.
    for (const auto& [type, variant, isShown] :
         {std::tuple{DoubleStar, 0, true}, {DoubleStar, 1, false}, {DoubleBullets, 2, true}, {Cannon, 0, false}}) {
        SetVariant(variant);
        LoadLevel();
        Instantiate([type = type](SceneObject& root) -> PopUpOffer& {
            return BuildOffer(root, type, {});
        })._decline->onClick();
        EXPECT_EQ(publisher.CurrentCard() == PublisherCard::Interstitial, isShown) << variant;
    }
}

TEST_F(LevelEndOffersTest, TwoOffersComeBeforeTheGunStartsAndWhatTheyGrantWaitsForIt) {
    SetLevel(6);
    // Both the cannon and the second gun are in hand before any offer appears, so the choice of
    // offers has to take them into account.
    Save().EnableLevelEndCannon();
    Load(10);
    levelEnd->HandeDoubleWeaponBuy();
    std::vector<PopUpOffer::PopupType> types;
    for (int i = 0; i < 2; ++i) {
        RunUntil(OpenOffer);
        RunSeconds(1.5F);
        // Half-way through each offer the gun must still stand idle, although a gun has been
        // bought and, in the second pass, a reward granted.
        EXPECT_FALSE(Gun().IsMoving());
        EXPECT_THAT(FindAll<LevelEndBullet>(), testing::IsEmpty());
        types.push_back(OpenOffer()->_popupType);
        OpenOffer()->AcceptButton();
        WatchVideo();
    }
    RunFrames(2);
    EXPECT_THAT(types, testing::UnorderedElementsAre(PermanentYear, DoubleShoot)) << "the saved guns decide";
    EXPECT_TRUE(Gun().IsMoving());
    EXPECT_TRUE(levelEnd->_levelEndCannon->IsShooting());
    EXPECT_EQ(levelEnd->AdditionalGunAmount(), 1);
    // Ten bullets give 5 years; with 8 more that is 13, past the ten that the next weapon needs.
    EXPECT_EQ(Properties().BulletDamage, 2) << "5 years loaded and 8 granted make a new weapon";
    EXPECT_EQ(Save().LevelEndData().BulletYear, 5 + balance.UpgradeYearIncreaseAmount);
}

TEST_F(LevelEndOffersTest, TheVideoButtonsFollowTheLevelAndWhatHasBeenTaken) {
    for (const auto& [level, buttons] : {std::pair{1, ""}, {2, "D"}, {4, "DC"}}) {
        SetLevel(level);
        StartDriving();
        EXPECT_EQ(ButtonsOnShow(), buttons);
    }
    Screen().TaskOnAdButtonClick();
    // A video closed early leaves the offer on show. Watched to its end, it replaces the double
    // gun's button with the triple gun's.
    publisher.CloseCard();
    EXPECT_EQ(ButtonsOnShow(), "DC");
    Screen().TaskOnAdButtonClick();
    WatchVideo();
    EXPECT_EQ(ButtonsOnShow(), "CT");
    Screen().TaskOnLevelEndCannonClick();
    WatchVideo();
    EXPECT_EQ(ButtonsOnShow(), "T");
    Screen().TaskOnTripleGunClick();
    WatchVideo();
    EXPECT_EQ(levelEnd->AdditionalGunAmount(), 2);

    // A new drive offers the double gun again, so extra guns last for one level, whereas the
    // cannon stays owned and its button does not return.
    StartDriving();
    EXPECT_EQ(ButtonsOnShow(), "D") << "the cannon is owned now";
    GameEvents::OnEndGamePlatformDeath();
    EXPECT_EQ(ButtonsOnShow(), "");
}

TEST_F(LevelEndOffersTest, TheBulletDialPaysByTheSliceUnderItsNeedle) {
    for (const bool isWatched : {true, false}) {
        Ref<BulletMultiply> dial;
        LoadLevel([&](SceneObject& root) { dial = AddBulletMultiply(root, {1, 5, 2}); });
        // Starts at a value that neither outcome yields, so the routine must write the result in
        // both cases, including the 0 for declining.
        const IteratorPassableValue<int> extra(-7);
        GameManager::Instance()->StartRoutine(dial->ChooseSequence(21, extra));
        // The slices turn 2 bullets into 2, 10 or 4, so a result of 2 means the needle is on the
        // slice of 1. The press follows with no frame between, and the video then pays 21 x 1 =
        // 21.
        RunUntil([&] { return dial->GetMultipliedBulletCount(2) == 2; });
        if (isWatched) {
            dial->TaskOnAdButtonClick();
            WatchVideo();
        } else {
            // The refusal button does not take clicks at first, so the case waits for it while the
            // needle moves on; declining pays 0 wherever it stands.
            RunUntil([&] { return dial->_noThanksButton->AcceptsClicks(); });
            dial->_noThanksButton->onClick();
        }
        RunUntil([&] { return !dial->object.ActiveSelf(); });
        EXPECT_EQ(extra.Value(), isWatched ? 21 : 0);
    }
}

} // namespace
} // namespace bw
