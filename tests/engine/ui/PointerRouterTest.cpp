/*
 * Drives simulated touches through the pointer router and checks which buttons, listeners, sliders
 * and scroll views answer. Buttons add their names to a shared list of clicks, so a test sees both
 * who answered and in what order. Touches are given in pixels on a screen of 540 by 960, while
 * placements are in canvas units of half a pixel.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/WorldCanvas.h"
#include "support/Expected.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Appends a word for each event it gets, so one string comparison checks which events came, how
// often and in what order.
class Listener final : public Component, public PressHandler, public HoverHandler {
public:
    std::string heard;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& /*event*/) override { heard += "up "; }
    void OnPointerClick(const PointerEvent& /*event*/) override { heard += "click "; }
    void OnPointerEnter(const PointerEvent& /*event*/) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent& /*event*/) override { heard += "exit "; }
};

using PointerRouterTest = UiTest;

TEST_F(PointerRouterTest, TheTopmostGraphicTakesTheTouch) {
    Button& under = AddButton(canvas.object, "under");
    // The image lies over its button and is the thing that is hit; the click passes up to the
    // button that holds it.
    AddImage(AddButton(canvas.object, "over").object);
    Tap(Middle);

    auto& popup = NewObject().Add<Canvas>(5);
    // Has nothing that handles a click, yet lies on the higher canvas, so the second tap ends here
    // and adds no name.
    UiImage& dim = AddImage(popup.object);
    Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("over"));
    EXPECT_FALSE(Use<PointerRouter>().FindTouchPoint(under.object));

    // A canvas of its own with order 6 lifts the button above the popup's 5, so it can be touched
    // again.
    auto& lift = under.object.Add<Canvas>(6);
    EXPECT_THAT(Use<PointerRouter>().FindTouchPoint(under.object), testing::Optional(IsNear(Middle)));
    Tap(Middle);

    // Without its own canvas the button drops back beneath "over", and with the dim image letting
    // touches through, "over" is hit once more.
    lift.SetEnabled(false);
    dim.object.Add<CanvasGroup>().blocksRaycasts = false;
    Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("over", "under", "over"));
}

TEST_F(PointerRouterTest, ADisarmedButtonIsSilentAndStillBlocks) {
    AddButton(canvas.object, "behind");
    auto& group = AddRect(canvas.object, "Group").object.Add<CanvasGroup>();
    Button& button = AddButton(group.object, "front");
    // Turns off one switch at a time and back on before the next, so that neither can hide a
    // failure of the other.
    for (bool* armed : {&button.interactable, &group.interactable}) {
        *armed = false;
        Tap(Middle);
        *armed = true;
    }
    // Both switches are on again here, so the disabled component alone has to keep the button
    // silent. "behind" must not be clicked in its place.
    button.SetEnabled(false);
    Tap(Middle);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerRouterTest, AButtonSinksWhileHeldAndRisesWhateverEndsThePress) {
    Button& button = AddButton(canvas.object, "button");
    button.pressTarget = AddRect(button.object, "Face");
    Press(Middle);
    EXPECT_THAT(button.pressTarget->AnchoredPosition(), IsNear(button.pressOffset));
    // The finger leaves the button before it lifts, so the button rises without a click.
    MoveTo({10, 10});
    Release();
    EXPECT_THAT(button.pressTarget->AnchoredPosition(), IsNear(Vec2()));

    Press(Middle);
    // Deactivation ends the press. The release comes when the button is active again and must not
    // count as a click.
    button.object.SetActive(false);
    button.object.SetActive(true);
    Release();
    EXPECT_THAT(button.pressTarget->AnchoredPosition(), IsNear(Vec2()));

    Press(Middle);
    // The frame that follows lets the destruction take effect while the finger is still down, so
    // the release has no button to go to.
    Destroy(button.object);
    RunFrames();
    Release();
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerRouterTest, ButtonsWorkWhileTheGameStandsStill) {
    AddButton(canvas.object, "paused");
    Time::SetScale(0);
    Tap(Middle);
    world.SetSuspended(true);
    // Order 100 puts this canvas on top, so the second tap goes to the new button and not to
    // "paused".
    AddButton(NewObject().Add<Canvas>(100).object, "suspended");
    Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("paused", "suspended"));
}

TEST_F(PointerRouterTest, AFingerEntersAndLeavesOnlyWhileItIsDown) {
    auto& strip = AddImage(canvas.object, Placement::TopBand(200)).object.Add<Listener>();
    // No finger is down yet, so passing over the strip, which covers y 860 to 960, goes unheard.
    MoveTo({270, 900});
    Press(Middle);
    EXPECT_EQ(strip.heard, "");
    MoveTo({270, 900});
    // Moves within the strip, so no second enter may follow.
    MoveTo({280, 900});
    MoveTo(Middle);
    MoveTo({270, 900});
    // Lifting the finger counts as leaving. No up or click is heard, since the press began outside
    // the strip.
    Release();
    EXPECT_EQ(strip.heard, "enter exit enter exit ");
}

TEST_F(PointerRouterTest, TouchesThatMissTheUiReachTheWorld) {
    SceneObject& eye = NewObject();
    eye.Add<Camera>();
    auto& raycaster = eye.Add<PhysicsRaycaster>();
    SceneObject& block = NewObject();
    block.transform.SetPosition({0, 0, 10});
    // The collider sits on a child while the listener is on the block, so the hit has to pass up
    // to the parent.
    block.AddChild("Shape").Add<BoxCollider>();
    auto& listener = block.Add<Listener>();
    Tap(Middle);
    // exchange empties the string as it is read, ready for the next tap.
    EXPECT_EQ(std::exchange(listener.heard, ""), "enter down up click exit ");

    auto& sign = block.AddChild("Sign").Add<WorldCanvas>(Vec2(400, 200), 0.01F);
    sign.receivesPointer = true;
    AddButton(sign.object, "sign");
    Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("sign"));
    EXPECT_TRUE(Use<PointerRouter>().IsPointerOverUi());

    // With the sign hidden, nothing but the raycaster could lead the tap to the block, and that is
    // switched off.
    sign.object.SetActive(false);
    raycaster.SetEnabled(false);
    listener.heard.clear();
    Tap(Middle);
    EXPECT_EQ(listener.heard, "");
}

TEST_F(PointerRouterTest, ASliderFollowsTheFingerOnlyIfInteractable) {
    UiImage& fill = AddImage(canvas.object);
    auto& slider = fill.object.Add<Slider>(fill, 0.1F);
    // The slider has not been made interactable yet, so the fill keeps the amount it was built
    // with.
    Tap(Middle);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.1F);
    slider.interactable = true;
    Press(Middle);
    // 405 of 540 pixels across is 0.75; the height of the finger plays no part.
    MoveTo({405, 0});
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.75F);
}

class ScrollViewTest : public UiTest {
protected:
    // The body runs after the members below are built, so view exists by now. A content of 3000 in
    // a window of 1000 leaves 2000 to scroll.
    ScrollViewTest() { view.content.SetHeight(3000); }

    float Scrolled() const { return view.content.AnchoredPosition().y; }

    ScrollView& view = AddRect(canvas.object, "View", Placement::Centered({}, {800, 1000}))
                           .object.Add<ScrollView>(ScrollView::Direction::Vertical);
    // Its centre is 500 below the content's top, which is the middle of the window while
    // unscrolled, so a tap on Middle meets it.
    Button& first = AddButton(view.content.object, "first", Placement::At(Anchor::Top, {0, -500}, {400, 400}));
    Button& hidden = AddButton(view.content.object, "hidden", Placement::At(Anchor::Top, {0, -1200}, {400, 200}));
};

TEST_F(ScrollViewTest, ATrembleClicksAndADragScrolls) {
    Press(Middle);
    // Four pixels are too few to turn the press into a drag.
    MoveTo(Middle + Vec2(0, 4));
    Release();
    EXPECT_THAT(clicks, ElementsAre("first"));
    EXPECT_FLOAT_EQ(Scrolled(), 0);

    Press(Middle);
    // Fifty pixels are 100 canvas units. Once the drag begins the button is let go, so the release
    // brings no second click.
    MoveTo(Middle + Vec2(0, 50));
    EXPECT_FALSE(first.IsPressed());
    RunSeconds(0.5F);
    Release();
    RunSeconds(0.5F);
    EXPECT_THAT(clicks, ElementsAre("first"));
    EXPECT_NEAR(Scrolled(), 100, 0.5F) << "a finger that rests before it lifts leaves no speed";
}

TEST_F(ScrollViewTest, WhatIsScrolledAwayCannotBeTouched) {
    // The button spans 1100 to 1300 below the content's top, beyond the window's 1000 but still on
    // the screen, so clipping has to stop the tap.
    Tap(hidden.rect.ScreenRect().Center());
    EXPECT_THAT(clicks, IsEmpty());
    // 1 is the top and 0 the end, so 0.75 scrolls by 500, and the window shows 500 to 1500.
    view.SetNormalizedPosition({0, 0.75F});
    Tap(hidden.rect.ScreenRect().Center());
    EXPECT_THAT(clicks, ElementsAre("hidden"));
}

TEST_F(ScrollViewTest, AFlingCoastsAndSettlesAtTheEnd) {
    Press({270, 300});
    for (const float y : {360.0F, 420.0F, 480.0F, 540.0F, 600.0F}) {
        MoveTo({270, y});
    }
    Release();
    // The finger travels 300 pixels, or 600 units, so the rest of the way to 2000 has to come from
    // the speed it leaves behind.
    EXPECT_LT(Scrolled(), 1000);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Scrolled(), 2000);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0);
}

TEST_F(ScrollViewTest, WhileItMovesThePicturesWithinAViewsLengthAreExpectedAfterThoseInView) {
    const auto addPicture = [&](float top, int side) {
        const SpritePtr sprite = Sprite::FromImage(Image(side, side));
        AddRect(view.content.object, "Card", Placement::At(Anchor::Top, {0, top}, {300, 300}))
            .object.Add<UiImage>(sprite);
        return sprite;
    };
    const SpritePtr inView = addPicture(-500, 300);
    const SpritePtr near = addPicture(-1500, 300);
    addPicture(-1600, 100); // An icon, too small to be worth painting ahead.
    const SpritePtr far = addPicture(-2500, 300);
    // Drops what was noted before, so that the next check sees just the frame at rest.
    Use<RenderScene>().ExpectedSprites().clear();
    RunFrames();
    EXPECT_THAT(ExpectedNow(), IsEmpty()) << "nothing while it rests";

    // Scrolls by 100, so the window shows 100 to 1100. One more window's length reaches 2100,
    // which takes in the picture at 1500 but not the one at 2500.
    view.SetNormalizedPosition({0, 0.95F});
    RunFrames();
    EXPECT_THAT(ExpectedNow(), ElementsAre(near, inView)) << "those in view first";
    // The window now shows 1000 to 2000 with near in it. The pictures at 500 and 2500 lie within
    // 1000 of either side, and near takes the place in the list that inView had.
    view.SetNormalizedPosition({0, 0.5F});
    RunFrames();
    EXPECT_THAT(ExpectedNow(), ElementsAre(inView, far, near)) << "the first scrolled past and the last come near";
}

} // namespace
} // namespace bw
