/*
 * Presses, taps and resizes UI kit widgets on a test canvas and reads back their sprites,
 * rectangles and clicks. Buttons placed behind a popup or card record their name in the clicks
 * list when a tap gets through, which is how shielding is proved.
 */
#include "content/art/ui/UiKit.h"

#include "content/core/PublisherCards.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/ui/UiTest.h"

namespace bw {
namespace {

class UiKitTest : public UiTest {
protected:
    static Vec2 MiddleOf(const RectTransform& rect) { return rect.ScreenRect().Center(); }

    // Relies on the close button of the open card being the last button that FindAll returns.
    void TapCloseCard() { Tap(MiddleOf(FindAll<Button>().back()->rect)); }
};

TEST_F(UiKitTest, AButtonSinksInTheFrameOfThePressAndComesBack) {
    const Ui::ButtonView view = Ui::AddButton(canvas, Ui::Sized(400, 160), {.text = "GO"});
    const auto& face = view.object.Require<UiImage>();
    const SpritePtr raised = face.sprite;
    const float restingY = view.content.AnchoredPosition().y;

    Press(Middle);
    EXPECT_NE(face.sprite, raised);
    EXPECT_LT(view.content.AnchoredPosition().y, restingY);

    // Hiding the button while it is held must restore its resting look, since the release then
    // comes when it is inactive.
    view.object.SetActive(false);
    Release();
    EXPECT_EQ(face.sprite, raised);
    EXPECT_FLOAT_EQ(view.content.AnchoredPosition().y, restingY);
}

TEST_F(UiKitTest, AButtonsContentsStayCentredAndInsideAsTheyChange) {
    const Ui::ButtonView view = Ui::AddVideoButton(canvas, Ui::Sized(500, 160), "GO");
    for (const char* text : {"GO", "A FAR LONGER TEXT THAN WOULD FIT", "OK"}) {
        view.label.SetText(text);
        RunFrames();
        const float left = view.icon.rect.ScreenRect().min.x;
        const float right = view.label.rect.ScreenRect().max.x;
        // Icon and label are centred as one group, from the icon's left edge to the label's right
        // edge.
        EXPECT_NEAR((left + right) / 2, Middle.x, 1) << text;
        EXPECT_GT(left, view.rect.ScreenRect().min.x) << text;
        // The label's rectangle must be as wide as its text, or the group would be centred around
        // empty space.
        EXPECT_NEAR(view.label.Measure().extent.x, view.label.rect.Size().x, 1) << text;
    }
    view.icon.object.SetActive(false);
    RunFrames();
    EXPECT_NEAR(MiddleOf(view.label.rect).x, Middle.x, 1);
}

TEST_F(UiKitTest, APopupOpensInAPauseAndShieldsWhatIsBehindIt) {
    AddButton(canvas.object, "behind", Placement::Fill());
    const Ui::PopupView popup = Ui::AddPopup(canvas, "TITLE", {800, 800});
    Ui::MakeButton(popup.dim).onClick.Subscribe(&owner, [this] { clicks.emplace_back("dim"); });
    // The popup is still hidden, so this tap reaches the button behind it.
    Tap(Middle);

    // With game time stopped, the popup can only finish opening if its animation ignores the time
    // scale.
    Time::SetScale(0);
    popup.object.SetActive(true);
    RunSeconds(0.5f);
    // 800 canvas units come out as 400 pixels here, and only once the panel has reached full size.
    EXPECT_NEAR(popup.panel.ScreenRect().Size().x, 400, 0.01f);
    // The tap on the panel must reach neither button; the one in the corner misses the panel and
    // lands on the dim.
    Tap(Middle);
    Tap({10, 10});
    EXPECT_THAT(clicks, testing::ElementsAre("behind", "dim"));
}

TEST_F(UiKitTest, PublisherCardsCoverTheGameAndCloseByTouch) {
    AddButton(canvas.object, "game", Placement::Fill());
    LocalPublisher& publisher = LocalPublisher::Provide();
    BuildPublisherCards(NewObject());
    const std::function<void()> openers[] = {[&] { publisher.ShowRewardedVideo("offer"); },
                                             [&] { publisher.ShowInterstitial(); }, [&] { publisher.ShowRateUs(); },
                                             [&] { publisher.OpenPrivacyPage(); }};
    for (const auto& open : openers) {
        open();
        RunSeconds(0.5f);
        Tap({10, 10});
        ASSERT_NE(publisher.CurrentCard(), PublisherCard::None);
        TapCloseCard();
        EXPECT_EQ(publisher.CurrentCard(), PublisherCard::None);
    }
    // The rewarded video was closed after about half a second, so nothing may be granted.
    EXPECT_THAT(publisher.GetHistory().grantedPlacements, testing::IsEmpty());
    EXPECT_THAT(clicks, testing::IsEmpty());
    // Shows that the game button does work, and that the cards alone kept it silent.
    Tap(Middle);
    EXPECT_THAT(clicks, testing::ElementsAre("game"));
}

} // namespace
} // namespace bw
