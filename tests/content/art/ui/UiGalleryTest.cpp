// Draws sample screens of the UI kit at three screen shapes. They double as examples of its use; set BRASSWAKE_SHOTS
// to a folder to keep the pictures.

#include "content/art/ui/Skins.h"
#include "content/art/ui/Splash.h"
#include "content/art/ui/Toast.h"
#include "content/art/ui/UiKit.h"
#include "content/core/PublisherCards.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/publisher/LocalPublisher.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/WorldTest.h"

namespace bw {
namespace {

using namespace Ui;

// Mixes signs and a health bar standing in the world with a canvas of HUD parts, so that both
// kinds are drawn in one picture.
void BuildHud(SceneObject& root) {
    BuildCrossPromotion(root);
    AddSign(root, {1, 0, 20}, {2.4f, 1.5f}, "243", Palette::Blue, true);
    AddSign(root, {-1, 6, 30}, {2.2f, 1.5f}, "24", Palette::Red);
    const HealthBarView health = AddHealthBar(root, {-3, 2, 24});
    // The trail is set longer than the fill so that the strip between 0.5 and 0.7 shows.
    health.fill.fillAmount = 0.5f;
    health.trail.fillAmount = 0.7f;

    Canvas& hud = AddScreen(root, "Hud");
    AddIconButton(hud, TopLeft(92, 106, 120), "Settings", Icon::Settings);
    AddLabel(hud, Top(-50, 104, 440, 110), "MISSION 7", Size::Heading + 8);
    AddPill(hud, TopRight(176, 94, 280, 76), Icon::Money, "1250");
    AddPill(hud, TopRight(176, 194, 280, 76), Icon::Diamond, "42");
    AddSwipeHint(hud, Bottom(0, 620, 560, 240));
    AddSwipeHint(hud, Bottom(-220, 260, 480, 240), true);
    AddBubble(hud, Bottom(280, 380, 440, 170), "Drag to merge your bullets!");
    AddDial(hud, Bottom(280, 150, 150)).fillAmount = 0.7f;
}

void BuildResult(SceneObject& root) {
    const PopupView popup = AddPopup(AddScreen(root, "Result"), "MISSION 7", {890, 1280}, {.y = 26});
    StackLayout& rewards = AddRow(popup.panel, Top(0, 290, 780, 264), 28);
    AddTile(rewards, Sized(240, 264), Icon::Money, "420");
    AddTile(rewards, Sized(240, 264), Icon::Star, "30");
    AddTile(rewards, Sized(240, 264), Icon::MergeButton, "3");
    AddBar(popup.panel, Top(0, 518, 776, 72), Palette::Brass, 0.6f, "%60");
    // The needle is turned by hand to rest away from the middle of the gauge.
    AddGauge(popup.panel, Top(0, 800, 700, 390), {"x2", "x3", "x5", "x3", "x2"})
        .needle.transform.SetLocalEulerAngles({0, 0, -24});
    AddVideoButton(popup.panel, Bottom(0, 166, 628, 170), "CLAIM");
    AddButton(popup.panel, Bottom(0, -140, 410, 142), {.text = "NEXT"});
    // AddPopup leaves the popup hidden, so it has to be activated to appear in the picture.
    popup.object.SetActive(true);
}

void BuildCollection(SceneObject& root) {
    Canvas& screen = AddScreen(root, "Collection");
    AddBackdrop(screen);
    AddBadge(screen, Top(0, 120, 620, 150), "SOLDIERS", Palette::Amber);
    ScrollView& list = AddScrollGrid(screen, Placement::Fill({0, 620, 0, 210}), {310, 440}, 3);
    for (int i = 0; i < 9; ++i) {
        // The icon and name alternate by i % 2 and the quality cycles by i % 3, so nine cards show
        // all six combinations, with a short and a long name in each quality.
        const CardView card = AddCard(list.content, Sized(310, 440), i % 2 == 0 ? Icon::Soldiers : Icon::Weapons,
                                      i % 2 == 0 ? "SNIPER" : "GIANT KILLER", QualityColor(i % 3), 60);
        if (i < 3) {
            // The first three cards have one to three of five stars. The fourth star, index 3, is
            // then half filled by hand to show a partial one.
            AddStars(card, Bottom(0, 58, 260, 54), 5, i + 1).stars[3]->fillAmount = 0.5f;
        } else {
            // The fill runs from 0.1 at i = 3 to 0.6 at i = 8, while the text stays the same on
            // each bar.
            AddBar(card, Bottom(0, 58, 260, 54), Palette::Green, 0.1f * static_cast<float>(i - 2), "3/10");
        }
        AddBadge(card, TopLeft(40, 40, 90), "12");
    }
    // These extras go on after the loop because they look cards up by child index, which follows
    // the order of adding: Child(5) is the card made at i = 5.
    AddNotice(list.content.transform.Child(1));
    AddFrame(list.content.transform.Child(0), Fill(-8), Palette::Brass, 48);
    AddLock(list.content.transform.Child(5), "MISSION 12");
    AddButton(screen, Bottom(-250, 480, 460, 190), {.text = "UPGRADE", .currency = Icon::Money, .price = "1000"});
    // Same button as the one before, but not interactable, to put the disabled look beside the
    // normal one.
    AddButton(screen, Bottom(250, 480, 460, 190), {.text = "UPGRADE", .currency = Icon::Money, .price = "1000"})
        .button.interactable = false;
    AddButton(screen, Bottom(-330, 300, 300, 120), {.color = Palette::Gem, .currency = Icon::Diamond, .price = "80"});
    AddButton(screen, Bottom(170, 300, 620, 130), {.text = "RETRY", .color = Palette::Red, .icon = Icon::Retry});
    StackLayout& tabs = AddRow(screen, Bottom(0, 120, 1040, 180), 20);
    for (Icon icon : {Icon::Shop, Icon::Soldiers, Icon::Battle, Icon::Weapons, Icon::Base}) {
        AddIconButton(tabs, Sized(180), "Tab", icon, Palette::Navy);
    }
}

void BuildSettings(SceneObject& root) {
    const PopupView popup = AddPopup(AddScreen(root, "Settings"), "SETTINGS", {860, 1380}, {.hasClose = true});
    AddPicture(popup.panel, TopLeft(130, 200, 110), Icon::Sound);
    AddNote(popup.panel, TopLeft(370, 200, 320, 80), "Sound", Size::Body, Anchor::Left);
    AddSwitch(popup.panel, TopRight(190, 200, 240, 116), "Sound");
    AddPicture(popup.panel, TopLeft(130, 350, 110), Icon::Vibration);
    AddNote(popup.panel, TopLeft(370, 350, 320, 80), "Vibration", Size::Body, Anchor::Left);
    const SwitchView vibration = AddSwitch(popup.panel, TopRight(190, 350, 240, 116), "Vibration");
    // Swaps the two faces directly, so this switch is pictured as off next to one left as it was
    // built.
    vibration.whileOn.object.SetActive(false);
    vibration.whileOff.object.SetActive(true);
    AddPicture(popup.panel, Top(-170, 660, 400), Skins::PrizeWheel(8));
    AddRays(popup.panel, Top(220, 660, 400));
    AddPicture(popup.panel, Top(220, 660, 200), Icon::Gift);
    AddAmount(popup.panel, Top(0, 960, 600, 100), Icon::Damage, "+25%");
    AddHand(AddButton(popup.panel, Bottom(0, 200, 560, 150), {.text = "PRIVACY", .color = Palette::Blue}),
            Right(70, 0, 190));
    AddTextButton(popup.panel, Bottom(0, -90, 500, 110), "NO THANKS");
    popup.object.SetActive(true);
}

void BuildSplash(SceneObject& root) {
    // With the black at zero alpha, it does not cover the splash in the picture.
    BuildSplashView(root).black->SetAlpha(0);
}

// The cards are built first so that there is something to show the publisher's request. Current()
// relies on the test having provided the publisher before any page is built.
void BuildVideo(SceneObject& root) {
    BuildPublisherCards(root);
    LocalPublisher::Current().ShowRewardedVideo("gallery");
}

void BuildRateUs(SceneObject& root) {
    BuildPublisherCards(root);
    LocalPublisher::Current().ShowRateUs();
}

void BuildToast(SceneObject& root) {
    // Full alpha shows the toast at once, without an offer having to trigger it.
    BuildToastView(root).group->alpha = 1;
}

// Holds the window in a base class of its own. Bases are constructed in the order they are listed,
// so the window exists before WorldTest is set up and outlives it; a plain member of the fixture
// would be created after WorldTest and destroyed before it.
struct OffScreenWindow {
    Window window{"Gallery", {720, 1200}, Window::Mode::OffScreen};
};

class UiGalleryTest : private OffScreenWindow, public WorldTest {
protected:
    /// Every text is on screen from side to side, and large enough to read.
    static void ExpectLegibleTexts() {
        constexpr float SmallestSize = 28;
        for (Text* text : FindAll<Text>()) {
            // Texts outside a canvas, such as signs in the world, are skipped, as are empty ones.
            if (text->object.GetInParent<Canvas>() && !text->GetText().empty()) {
                EXPECT_GE(text->Measure().fontSize, SmallestSize) << text->GetText();
                // Only the sides are checked: cards in a scrolling list may rightly lie above or
                // below the visible part.
                EXPECT_GE(text->rect.ScreenRect().min.x, 0) << text->GetText();
                EXPECT_LE(text->rect.ScreenRect().max.x, Screen::Size().x) << text->GetText();
            }
        }
    }
};

// Builds one page at a time, pictures it at three sizes and removes it before the next. The
// renderer, publisher and camera are shared by all pages and so are set up before the loop.
TEST_F(UiGalleryTest, EveryPageIsLegibleAndTakesFewDrawCalls) {
    const std::pair<const char*, Template<>> pages[] = {
        {"hud", BuildHud},       {"result", BuildResult}, {"collection", BuildCollection}, {"settings", BuildSettings},
        {"splash", BuildSplash}, {"video", BuildVideo},   {"rate_us", BuildRateUs},        {"toast", BuildToast}};
    auto& renderer = world.Provide<Renderer>();
    LocalPublisher& publisher = LocalPublisher::Provide();
    auto& camera = NewObject("Camera").Add<Camera>();
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = Palette::Sky;
    for (const auto& [name, build] : pages) {
        // Each page is built at the default size and resized afterwards, so its layout has to
        // follow a change of screen and not just fit the size it started with.
        Screen::SetSize(Screen::DefaultSize);
        SceneObject& page = Instantiate(build);
        for (const Vec2Int& size : {Vec2Int{540, 960}, {540, 1200}, {720, 960}}) {
            const std::string file = fmt::format("{}_{}x{}.png", name, size.x, size.y);
            SCOPED_TRACE(file);
            Screen::SetSize(size);
            // Gives layouts and opening animations time to settle before texts are measured.
            RunSeconds(0.4f);
            ExpectLegibleTexts();
            // The picture is taken even when it will not be saved, since the draw calls read next
            // come from drawing it.
            const Image picture = renderer.Capture();
            // Batches are split wherever that saves filling much of the screen with a costlier shader.
            EXPECT_LE(renderer.Stats().drawCalls, 45);
            if (const char* folder = std::getenv("BRASSWAKE_SHOTS")) {
                SavePng(picture, std::filesystem::path(folder) / file);
            }
        }
        // A card opened by the video or rate-us page belongs to the publisher, not the page, and
        // could otherwise stay up over the next one.
        publisher.CloseCard();
        Destroy(page);
        // Lets the removal take effect, so that FindAll does not meet the old page's texts while
        // checking the next.
        RunFrames();
    }
}

} // namespace
} // namespace bw
