#include "content/run/results/ResultPanels.h"

#include "content/art/Effects.h"
#include "content/art/ui/Showcase.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiMotion.h"
#include "content/run/level_end/LevelEndOffers.h"
#include "content/run/level_end/LevelEndTuning.h"
#include "engine/ui/UiParticles.h"
#include "run/results/CannonOfferPopup.h"
#include "run/results/LevelEndCanvas.h"
#include "run/results/LevelEndMultiply.h"
#include "run/results/LevelResultUI.h"
#include "run/results/LoseCanvas.h"

namespace bw {
namespace {

using namespace Ui;

constexpr Vec2 PanelSize{940, 1380};
constexpr float InnerWidth = 856;
constexpr Vec2 TileSize{158, 220};
constexpr float MarkRadius = 312;
/// From the screen's middle.
constexpr float PanelY = -20;
constexpr Color UnlitStar = Color::Hex(0x23264A, 0.7F);

/// The wheel covers the laurels, which fill the same place until then: 540 high on a 9:16 screen, between the
/// soldier's bar and the main button, and as much higher as the panel grows on a taller one.
Placement WheelPlace() {
    return Placement::Fill({(PanelSize.x - InnerWidth) / 2, 280, (PanelSize.x - InnerWidth) / 2, 560});
}
/// How much larger the laurels, the dial and its amounts grow in the room that a taller panel gives them; the dial and
/// the amounts as far as the wheel's width allows.
constexpr float MostShowcaseScale = 1.6F;
constexpr float MostDialScale = 1.25F;
constexpr float MostAmountsScale = 1.05F;
/// The wheel's height on a 9:16 screen, and how it parts there: the room over the dial, the dial, the room between
/// the dial and the amounts, the amounts and the room under them.
constexpr float WheelHeight = 540;
constexpr float OverDial = 41, DialHeight = 362, OverAmounts = 31, AmountsHeight = 72, UnderAmounts = 34;

void AddStarRow(RectTransform& panel) {
    auto& row = AddGroup(panel, "Stars", Top(0, -160, 600, 200)).object.Add<LevelResultUI>();
    for (const float side : {-1.0F, 0.0F, 1.0F}) {
        const float size = side == 0 ? 200 : 160;
        UiImage& star = AddPicture(row, At(side * 190, side == 0 ? 16 : -14, size), Icon::Star);
        star.transform.SetLocalEulerAngles({0, 0, -14 * side});
        star.color = UnlitStar;
        row.stars.emplace_back(star);
    }
}

void AddRewardTiles(LevelEndCanvas& canvas, RectTransform& panel) {
    // The tray marks the tiles' place until they are counted out.
    StackLayout& row = AddRow(AddBox(panel, Top(0, 240, InnerWidth, TileSize.y + 24), TileColor, 44), Fill(), 10);
    const auto addTile = [&row](Icon icon, Ref<Transform>& container, Ref<Text>& label) {
        const CardView tile = AddTile(row, Sized(TileSize.x, TileSize.y), icon, "0", Palette::White);
        tile.object.SetActive(false);
        container = tile.transform;
        label = tile.label;
        return tile;
    };
    addTile(Icon::Money, canvas.moneyResourceContainer, canvas.moneyResourceLabel);
    addTile(Icon::Star, canvas.starResourceContainer, canvas.starResourceLabel);
    addTile(Icon::MergeButton, canvas.buttonResourceContainer, canvas.buttonResourceLabel);
    addTile(Icon::Skull, canvas.skullResourceContainer, canvas.skullResourceLabel);
    const CardView card = addTile(Icon::SoldierCard, canvas.cardResourceContainer, canvas.cardResourceLabel);
    canvas.cardResourceImage = card.picture;
    canvas.cardResourceNameLabel = AddLabel(card, Top(0, 4, TileSize.x + 20, 64), "", 36);
}

/// As built, it stands for a player who has every soldier.
void AddSoldierBar(LevelEndCanvas& canvas, RectTransform& panel) {
    RectTransform& row = AddGroup(panel, "NextSoldier", Top(0, 452, InnerWidth, 160));
    const BarView bar = AddBar(row, Left(372, 0, 744, 80), Palette::Brass, 1, "ALL SOLDIERS UNLOCKED");
    bar.label.rect.Place(Placement::Fill({24, 0, 56, 0}));
    UiImage& frame = AddImage(row, Right(80, 0, 160), Skins::Plate(Palette::Blue, true));
    canvas.soldierImg = AddPicture(frame, Placement::Fill({12, 22, 12, 6}), Icon::Soldiers);
    canvas.soldierFillImg = bar.fill;
    canvas.unlockPercentageLabel = bar.label;
    auto& particles = AddGroup(frame, "Unlock").object.Add<UiParticles>();
    canvas.soldierUnlockParticle = Effects::Add(particles.stage.object, Effect::Upgrade);
}

void AddLaurels(RectTransform& panel) {
    UiImage& box = AddShowcase(panel, WheelPlace());
    RectTransform& crown = AddGroup(box, "Crown", Placement::Fill({0, 140, 0, 0}));
    GrowWithRoom(crown, box.rect, WheelHeight, MostShowcaseScale);
    Pulse(AddPicture(crown, At(0, -20, 300), Icon::Crown), 0.04F);
    AddLabel(box, Bottom(0, 90, 760, 120), "VICTORY!", Size::Title, Palette::Brass);
}

/// A mark runs round the dial from point to point, and the needle follows it. Each slice has its own points, so that
/// the multiplier on offer is the one under the needle in both directions.
void AddNeedle(LevelEndMultiply& multiply, const GaugeView& gauge, const std::vector<float>& slices) {
    RectTransform& hub = AddGroup(gauge, "Hub", Sized(0.01F));
    hub.transform.SetLocalPosition(gauge.needle.transform.LocalPosition());
    const float sweep = 180 / static_cast<float>(slices.size());
    float sliceStart = 90;
    for (const float multiplier : slices) {
        for (const float share : {0.04F, 0.5F, 0.96F}) {
            const Vec3 angles{0, 0, sliceStart - sweep * share};
            const Vec3 place = Euler(angles) * Axis::Up * MarkRadius;
            multiply._needlePoints.emplace_back(hub.object.AddChild("Point", place, angles).transform);
            multiply._multipliers.push_back(multiplier);
        }
        sliceStart -= sweep;
    }
    RectTransform& mark = AddGroup(hub, "Mark", At(-MarkRadius, 0, 44));
    AddImage(mark, Fill(), Skins::Knob());
    multiply._needleTransform = mark.transform;
    gauge.needle.object.Add<UiMotion>([&mark](Transform& needle, float /*seconds*/) {
        const Vec3 at = mark.transform.LocalPosition();
        needle.SetLocalEulerAngles({0, 0, std::atan2(-at.x, at.y) * Rad2Deg});
    });
}

void AddWheel(LevelEndMultiply& multiply, RectTransform& panel) {
    const LevelEndTuning& tuning = Use<LevelEndTuning>();
    UiImage& wheel = AddBox(panel, WheelPlace(), TileColor, 44);
    wheel.object.SetActive(false);
    const GaugeView dial =
        AddMultiplierGauge(wheel, Top(0, OverDial + DialHeight / 2, 650, DialHeight), tuning.multipliers);
    AddNeedle(multiply, dial, tuning.multipliers);
    RectTransform& amounts =
        AddGroup(wheel, "Amounts", Bottom(0, UnderAmounts + AmountsHeight / 2, InnerWidth, AmountsHeight));
    multiply._multipliedMoneyLabel = AddAmount(amounts, At(-262, 0, 290, AmountsHeight), Icon::Money, "+ 0").label;
    multiply._multipliedStarLabel = AddAmount(amounts, At(36, 0, 240, AmountsHeight), Icon::Star, "+ 0").label;
    multiply._multipliedButtonLabel =
        AddAmount(amounts, At(294, 0, 210, AmountsHeight), Icon::MergeButton, "+ 0").label;
    // On a taller place the dial and the amounts grow as far as its width allows, and the room left parts as it does on
    // a 9:16 screen, so that the wheel's place stays filled.
    wheel.object.Add<UiMotion>([&dial = dial.rect, &amounts](Transform& place, float) {
        const float height = RectTransform::Of(place.object).Size().y;
        const float dialScale = std::clamp(height / WheelHeight, 1.0F, MostDialScale);
        const float amountsScale = std::clamp(height / WheelHeight, 1.0F, MostAmountsScale);
        const float room =
            (height - DialHeight * dialScale - AmountsHeight * amountsScale) / (OverDial + OverAmounts + UnderAmounts);
        dial.transform.SetLocalScale(dialScale);
        dial.Place(Top(0, room * OverDial + DialHeight * dialScale / 2, 650, DialHeight));
        amounts.transform.SetLocalScale(amountsScale);
        amounts.Place(Bottom(0, room * UnderAmounts + AmountsHeight * amountsScale / 2, InnerWidth, AmountsHeight));
    });
    multiply._multiplyParent = wheel.object;
    multiply.canvasGroup = wheel.object.Add<CanvasGroup>();
    multiply._speed = tuning.needleSpeed;
}

Button& Hidden(const ButtonView& view) {
    view.object.SetActive(false);
    return view.button;
}

CannonOfferPopup& BuildCannonOffer(SceneObject& root) {
    const OfferView view = AddOfferView(root, CannonOfferLook());
    auto& offer = view.object.Add<CannonOfferPopup>();
    offer._watchAdButton = view.accept;
    offer._noThanksButton = view.decline;
    return offer;
}

/// How the panel takes a taller screen's added height: it takes most of it, and the rest goes over the stars, so that
/// the bands of dimmed scene over the stars and under the panel stay within a tenth of the screen and its buttons
/// within a thumb's reach. Its lower edge comes down a little; where the small NEXT will show under it, the edge rises
/// instead, so that the button stands as far off the bottom edge as on a 9:16 screen and a little more.
constexpr Ui::PopupOptions::Growth Growth{.tall = 0.68F, .lower = 0.04F};
constexpr Ui::PopupOptions::Growth GrowthOverTheSmallButton{.tall = 0.68F, .lower = -0.07F};

/// Where something at `y` from the middle of a 9:16 screen goes on a taller one, to keep its place by the panel's
/// nearer edge.
Placement OnTheGrowingPanel(float y, Vec2 size) {
    const float share = y > 0 ? Growth.tall - Growth.lower : -Growth.lower;
    return {.anchorMin = {0.5F, share},
            .anchorMax = {0.5F, share},
            .position = {0, Canvas::ReferenceSize.y / 2 + y - share * Canvas::ReferenceSize.y},
            .size = size};
}

/// The panel grows with the screen; the wheel's place takes the added height. Whether the small NEXT will show is known
/// as the panel opens.
void GrowWithScreen(const PopupView& popup) {
    RectTransform& holder = RectTransform::Of(popup.panel.transform.Parent()->object);
    holder.Place(GrowingWithScreen(PanelY, PanelSize, Growth));
    popup.panel.Place(Placement::Fill());
    holder.object.Add<UiMotion>(
        [&holder](Transform&, float) {
            holder.Place(
                GrowingWithScreen(PanelY, PanelSize, LevelEndMultiply::HasWheel() ? GrowthOverTheSmallButton : Growth));
        },
        0.001F);
}

void BuildWinPanel(SceneObject& root) {
    const PopupView popup =
        AddPopup(AddScreen(root, "Result", Order::Popup), "MISSION", PanelSize, {.popsIn = false, .y = PanelY});
    GrowWithScreen(popup);
    auto& canvas = root.Add<LevelEndCanvas>();
    canvas.backdrop = popup.object;
    canvas.panel = popup.panel.object;
    canvas.missionLabel = popup.title;
    canvas._cannonOfferPopup = BuildCannonOffer(root);
    AddStarRow(popup.panel);
    AddLaurels(popup.panel);

    auto& multiply = root.Add<LevelEndMultiply>();
    AddWheel(multiply, popup.panel);
    const Placement mainButton = Bottom(0, 150, 628, 170);
    multiply._multiplyButton = Hidden(AddVideoButton(popup.panel, mainButton, "CLAIM"));
    multiply._nextLevelButtonBig = Hidden(AddButton(popup.panel, mainButton, {.text = "NEXT"}));
    multiply._nextLevelButton = Hidden(AddButton(popup.panel, Bottom(0, -120, 410, 142), {.text = "NEXT"}));
    PopIn(*multiply._nextLevelButton);
    PopIn(*multiply._nextLevelButtonBig);

    AddRewardTiles(canvas, popup.panel);
    AddSoldierBar(canvas, popup.panel);
    auto& confetti = AddGroup(popup, "Confetti", OnTheGrowingPanel(420, Vec2(10))).object.Add<UiParticles>();
    Effects::Add(confetti.stage.object, Effect::Confetti).playOnEnable = true;
}

void BuildLosePanel(SceneObject& root) {
    const PopupView popup = AddPopup(AddScreen(root, "Lose", Order::Popup), "MISSION FAILED", {880, 1000},
                                     {.ribbon = Palette::Red, .grows = TallPopup});
    UiImage& box = AddShowcase(popup.panel, Placement::Fill({55, 440, 55, 120}), Palette::Maroon);
    UiImage& skull = AddPicture(box, Sized(320), Icon::Skull);
    GrowWithRoom(skull, box.rect, 440, MostPrizeScale);
    Bob(skull, 10);
    AddNote(popup.panel, Bottom(0, 350, 760, 130), "So close! Keep your bullets safe next time.");
    const ButtonView retry = AddButton(popup.panel, Bottom(0, 156, 620, 170), {.text = "RETRY"});
    auto& lose = root.Add<LoseCanvas>();
    lose.losePanel = popup.object;
    lose.restartButton = retry.button;
    lose.restartLabel = retry.label;
}

} // namespace

void BuildResultPanels(SceneObject& root) {
    BuildWinPanel(root.AddChild("WinPanel"));
    BuildLosePanel(root.AddChild("LosePanel"));
}

} // namespace bw
