#pragma once

#include "content/art/Palette.h"
#include "content/art/ui/Icons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

/// Builders for every screen of the game. Each adds a last child to `parent` and returns what rules need to be wired
/// to; the scene owns it all. Sizes are canvas units: 1080 x 1920 always fit, and a taller or wider screen has more
/// room, so hang things from the edge they belong to. Everything scales its insides to the size it is given.
///
///     auto& screen = Ui::AddScreen(root, "Offer", Ui::Order::Popup);
///     auto popup = Ui::AddPopup(screen, "DOUBLE GUN", {880, 1000});
///     Ui::AddRays(popup.panel, Ui::Top(0, 380, 640));
///     offer._offerImage = Ui::AddPicture(popup.panel, Ui::Top(0, 380, 420), Icon::Weapons);
///     offer._watchButton = Ui::AddVideoButton(popup.panel, Ui::Bottom(0, 170, 620, 170), "GET IT").button;
///     offer._declineButton = Ui::AddTextButton(popup.panel, Ui::Bottom(0, -100, 500, 110), "NO THANKS").button;
///     offer._panel = popup.object;
///
/// Green goes on, amber with the video mark costs a video, blue is neutral, red closes; a button that is not
/// `interactable` turns grey by itself. Only buttons, panels, cards, dims, blockers and backdrops stop touches. For a
/// sound on every click, listen to `Button::OnAnyClick`. Skins.h has the bare sprites (scope, prize wheel, rings).
namespace bw::Ui {

// ---- Arguments ----

/// What to build under: a scene object, any component, or any of the views below.
struct Parent {
    Parent(SceneObject& owner) : object(owner) {}
    template <class T>
    Parent(const T& owner) : object(owner.object) {}

    SceneObject& object;
};

/// An `Icon`, a sprite, or `{}` for a picture that rules set later (give it a sprite before it shows).
struct Picture {
    Picture() = default;
    Picture(Icon icon) : sprite(IconSprite(icon)) {}
    Picture(SpritePtr picture) : sprite(std::move(picture)) {}

    SpritePtr sprite;
};

/// Where an element's middle goes, and its size; without a height it is square. `x` (right) and `y` (up) count from
/// the parent's middle; `in`, `down` and `up` count inwards from the edge that is named.
Placement At(float x, float y, float width, float height = 0);
Placement Top(float x, float down, float width, float height = 0);
Placement Bottom(float x, float up, float width, float height = 0);
Placement Left(float in, float y, float width, float height = 0);
Placement Right(float in, float y, float width, float height = 0);
Placement TopLeft(float in, float down, float width, float height = 0);
Placement TopRight(float in, float down, float width, float height = 0);
Placement BottomLeft(float in, float up, float width, float height = 0);
Placement BottomRight(float in, float up, float width, float height = 0);
/// In the middle, or wherever a row, column or grid puts it. In a grid, give the size of a cell.
Placement Sized(float width, float height = 0);
/// The whole parent, less a margin. See also `Placement::TopBand` and `BottomBand`.
Placement Fill(float inset = 0);

/// Sorting orders of screens, back to front. Add a little to go just above one.
namespace Order {
inline constexpr int Backdrop = 0, Hud = 100, Screen = 200, Header = 300, Popup = 400, Tutorial = 500;
inline constexpr int Toast = 800, Splash = 900, Notice = 950, Publisher = 1000;
} // namespace Order

/// Text sizes. Nothing that must be read should be smaller than `Small`.
namespace Size {
inline constexpr float Huge = 140, Title = 92, Heading = 72, Body = 54, Small = 40;
} // namespace Size

/// The fill of tiles on a pale panel, and of plates that lie over the world.
inline constexpr Color TileColor = Color::Hex(0xDDE3F6);
inline constexpr Color ShadeColor = Palette::Ink.WithAlpha(0.6f);
/// Of cards and tiles: 0 common, 1 rare, 2 legendary.
Color QualityColor(int quality);

/// What every view has: its root, to show, hide, move or build under.
struct Element {
    Element(RectTransform& root) : object(root.object), transform(root.transform), rect(root) {}

    SceneObject& object;
    Transform& transform;
    RectTransform& rect;
};

// ---- Screens and arrangement ----

/// A canvas over the whole screen. Under another screen, it lifts its part to its own order.
Canvas& AddScreen(Parent parent, std::string name, int order = Order::Hud);
/// An invisible holder. `group.object.Add<CanvasGroup>()` lets it fade as one.
RectTransform& AddGroup(Parent parent, std::string name, const Placement& place = Fill());
/// These centre their active children, and close up when one is hidden.
StackLayout& AddRow(Parent parent, const Placement& place, float gap = 24);
StackLayout& AddColumn(Parent parent, const Placement& place, float gap = 24);
GridLayout& AddGrid(Parent parent, const Placement& place, Vec2 cell, int columns, float gap = 24);
/// Add the items to the result's `content`, which grows with them.
ScrollView& AddScrollColumn(Parent parent, const Placement& place, float gap = 24);
ScrollView& AddScrollRow(Parent parent, const Placement& place, float gap = 24);
ScrollView& AddScrollGrid(Parent parent, const Placement& place, Vec2 cell, int columns, float gap = 24);

// ---- Text and pictures ----

/// Outlined text that wraps and shrinks to fit its box. `alignment` is an `Anchor`.
Text& AddLabel(Parent parent, const Placement& place, std::string_view text, float size = Size::Body,
               Color color = Palette::White, Vec2 alignment = Anchor::Center);
/// Ink text without an outline, for sentences on pale panels.
Text& AddNote(Parent parent, const Placement& place, std::string_view text, float size = Size::Body,
              Vec2 alignment = Anchor::Center);
/// An icon or picture, as large as fits without distortion.
UiImage& AddPicture(Parent parent, const Placement& place, const Picture& picture = {});
/// A sprite stretched (or nine-sliced) over the place; without a sprite, a plain colour.
UiImage& AddImage(Parent parent, const Placement& place, SpritePtr sprite, Color tint = Palette::White);

struct AmountView : Element {
    UiImage& icon;
    Text& label;
};
/// An icon and a text beside it that stay centred together as the text changes: prices, rewards, stats.
AmountView AddAmount(Parent parent, const Placement& place, const Picture& icon, std::string_view text);
/// A currency or counter on a dark pill, with the icon over its left end. About 270 x 76.
AmountView AddPill(Parent parent, const Placement& place, const Picture& icon, std::string_view text = "0");

// ---- Surfaces ----

/// A flat rounded box, whose `color` may be changed. A radius of half the height or more makes a pill or a disc.
UiImage& AddBox(Parent parent, const Placement& place, Color color = TileColor, float radius = 32);
/// A rounded line just inside the place, to mark a selection.
UiImage& AddFrame(Parent parent, const Placement& place, Color color = Palette::Brass, float radius = 40);
/// An ink-outlined plate with a lip along its bottom 30 units.
UiImage& AddPanel(Parent parent, const Placement& place, Color color = Palette::Panel);
/// These three cover the parent and stop touches: a dark veil, nothing visible, and the menus' opaque background.
/// The backdrop returns its checker pattern, which scrolls by moving its `uvRect`.
UiImage& AddDim(Parent parent, float alpha = 0.78f);
UiImage& AddBlocker(Parent parent);
UiImage& AddBackdrop(Parent parent, Color color = Palette::Blue);
/// Light for behind a reward. The rays turn by themselves.
UiImage& AddRays(Parent parent, const Placement& place, Color color = Palette::Brass);
UiImage& AddGlow(Parent parent, const Placement& place, Color color = Palette::White);
/// Colours the parent's edges; fade it for a damage flash.
UiImage& AddVignette(Parent parent, Color color = Palette::Red);

struct BadgeView : Element {
    UiImage& back;
    Text& label;
};
/// Text on a glossy plate: a title (650 x 170), a level number (90 x 90), a "NEW" tag (150 x 70).
BadgeView AddBadge(Parent parent, const Placement& place, std::string_view text, Color color = Palette::Blue);
/// A notice that lies over a screen and takes no touches: an icon and a line of text on an outlined strip, about
/// 960 x 96.
BadgeView AddBanner(Parent parent, const Placement& place, const Picture& icon, std::string_view text,
                    Color color = Palette::Red);
/// The pulsing red dot on the parent's top right corner.
UiImage& AddNotice(Parent parent, float size = 64);

struct PopupOptions {
    Color ribbon = Palette::Blue;
    /// A red cross on the panel's top right corner.
    bool hasClose = false;
    /// Turn it off where rules grow the panel in themselves.
    bool popsIn = true;
    /// Lifts the panel, to make room for a button under it.
    float y = 0;
    /// Where `y` counts from: the screen's middle, or its `Anchor::Bottom` for a panel that belongs with something
    /// standing on the bottom edge.
    Vec2 anchor = Anchor::Center;
    /// On a screen taller than 9:16, how the panel (placed from the middle) takes the added height; by default it
    /// keeps its size. A growing panel's contents must be placed against its edges.
    struct Growth {
        /// The share of the added height that the panel takes.
        float tall = 0;
        /// The share of the added height by which its lower edge comes down; a negative share lifts it.
        float lower = 0;
    } grows;
};
struct PopupView : Element {
    /// `MakeButton(popup.dim)` makes a tap outside the panel a click.
    UiImage& dim;
    /// Build the contents under this. The ribbon covers its top 90 units; without a title there is none.
    RectTransform& panel;
    Text& title;
    /// Empty without `hasClose`.
    Ref<Button> close;
};
/// A pale panel (at most 960 x 1600) with a title ribbon over a dimmed screen. It is built hidden: activate `object`.
PopupView AddPopup(Parent parent, std::string_view title, Vec2 size, const PopupOptions& options = {});
/// How a popup that shows a picture takes a taller screen's added height: most of it goes to the panel, and its lower
/// edge comes down a little, so that the dimmed scene over it keeps about its share of a 9:16 screen and its buttons
/// stay within a thumb's reach. In 64ths, which a float holds exactly, so that on a 9:16 screen the edges fall on the
/// very pixels they always did.
inline constexpr PopupOptions::Growth TallPopup{.tall = 55.0f / 64, .lower = 3.0f / 64};
/// How much larger the picture in such a popup's taller window grows, as far as the window's width allows.
inline constexpr float MostPrizeScale = 1.3f;
/// Where a panel of `size` at `y` from a 9:16 screen's middle goes on a taller one, growing as `growth` says.
Placement GrowingWithScreen(float y, Vec2 size, PopupOptions::Growth growth);

// ---- Buttons ----

struct ButtonOptions {
    std::string text;
    Color color = Palette::Green;
    /// Left of the text.
    Picture icon;
    /// A price goes under the text on a button at least 160 high, and beside it on a lower one.
    Picture currency;
    std::string price;
    /// The object's name, by which the scripted player finds it; by default the text.
    std::string name;
};
/// Parts that were not asked for are there but inactive; those that are active stay centred.
struct ButtonView : Element {
    Button& button;
    /// Sinks with the face: put anything further under this.
    RectTransform& content;
    Text& label;
    UiImage& icon;
    UiImage& currency;
    Text& price;
};
/// A chunky button that sinks when pressed. A main one is about 620 x 170, a lesser one 400 x 140.
ButtonView AddButton(Parent parent, const Placement& place, const ButtonOptions& options);
/// Amber with the video mark.
ButtonView AddVideoButton(Parent parent, const Placement& place, std::string text);
/// About 120 square.
ButtonView AddIconButton(Parent parent, const Placement& place, std::string name, const Picture& icon,
                         Color color = Palette::Blue);
/// The red cross, named "Close".
Button& AddCloseButton(Parent parent, const Placement& place = TopRight(30, 30, 116));

struct TextButtonView : Element {
    Button& button;
    Text& label;
};
/// Bare words, for declining an offer.
TextButtonView AddTextButton(Parent parent, const Placement& place, std::string_view text);
/// Makes a card, tile, picture or group a button, touchable over its whole rectangle.
Button& MakeButton(Parent element);

struct SwitchView : Element {
    Button& whileOn;
    /// Built hidden.
    Button& whileOff;
};
/// An on/off switch (about 240 x 116) as two buttons in one place, of which rules show one.
SwitchView AddSwitch(Parent parent, const Placement& place, std::string name);

// ---- Progress ----

struct BarView : Element {
    /// Set its `fillAmount`.
    UiImage& fill;
    /// A white fill behind the other, empty until it is set: what was just lost or is about to be gained.
    UiImage& trail;
    Text& label;
};
/// About 70 high with a text, 36 without.
BarView AddBar(Parent parent, const Placement& place, Color color = Palette::Brass, float fill = 1,
               std::string_view text = {});
/// A ring on a dark disc, for reloads and countdowns. Returns the ring, whose `fillAmount` runs clockwise; its parent
/// is the whole dial.
UiImage& AddDial(Parent parent, const Placement& place, Color color = Palette::Brass);

struct StarsView : Element {
    /// The gold stars over the empty ones, left to right: set their `fillAmount`, or hide or scale them.
    std::vector<Ref<UiImage>> stars;
};
/// Those beyond `earned` have a `fillAmount` of 0.
StarsView AddStars(Parent parent, const Placement& place, int count, int earned);

struct GaugeView : Element {
    /// Points up; a z angle of 90 is the left end and -90 the right.
    RectTransform& needle;
    std::vector<Ref<Text>> labels;
};
/// The multiplier's half circle of equal slices, hottest in the middle. About 700 x 400.
GaugeView AddGauge(Parent parent, const Placement& place, const std::vector<std::string>& slices);

// ---- Tiles and cards ----

struct CardView : Element {
    UiImage& back;
    UiImage& picture;
    Text& label;
};
/// A flat tile with a picture above an amount, for rewards on a panel. About 240 x 264. Its `back.color` may change.
CardView AddTile(Parent parent, const Placement& place, const Picture& picture, std::string_view text,
                 Color color = TileColor);
/// An outlined card with a lit picture above a name band, for soldiers, weapons, gear and chests. About 300 x 380.
/// `footer` keeps that many units free under the name, for stars, a bar or a button.
CardView AddCard(Parent parent, const Placement& place, const Picture& picture, std::string_view name,
                 Color color = Palette::Blue, float footer = 0);

struct LockView : Element {
    UiImage& icon;
    Text& label;
};
/// Darkens a card or tile and puts a padlock and a line such as "MISSION 12" on it.
LockView AddLock(Parent card, std::string_view text = {});

// ---- Hints ----

enum class Tail { None, Down, Up };
/// A white speech bubble, with ink text.
BadgeView AddBubble(Parent parent, const Placement& place, std::string_view text, Tail tail = Tail::Down);
/// The pointing hand. Its fingertip is its pivot and goes where the place's middle is. About 190 square.
UiImage& AddHand(Parent parent, const Placement& place);
/// A hand that slides by itself along a line, or a figure of eight, as wide as the place. About 560 x 240.
RectTransform& AddSwipeHint(Parent parent, const Placement& place, bool isFigureOfEight = false);

// Looks that run by themselves while the element is active, even in a pause. Each owns the part of the transform
// that it moves, so put it on a group of its own if rules tween the same part.
void PopIn(Parent element);
void Pulse(Parent element, float amount = 0.07f);
void Bob(Parent element, float height = 14);
void Spin(Parent element, float degreesPerSecond = 20);
/// Scales the element with the height of `room` beyond `height`, up to `mostScale`: for a model or a stand that was
/// laid out for a 9:16 screen and should fill the room that a taller one has.
void GrowWithRoom(Parent element, const RectTransform& room, float height, float mostScale);
/// Moves the element down by `share` of what `room` has grown beyond `height` (up, for a negative share): for the rows
/// of a panel that grows with a tall screen, so that they spread over its height instead of leaving one band of bare
/// panel between those placed from its top and those placed from its bottom.
void SpreadWithRoom(Parent element, const RectTransform& room, float height, float share);

// ---- In the world: these turn to the main camera, and sizes are world units ----

struct SignView {
    /// Unscaled, to show, hide, move or punch.
    SceneObject& object;
    UiImage& back;
    Text& label;
};
/// A number or word on a glossy plate, with a point under it if `hasTail`. About 2.2 x 1.4 over the track.
SignView AddSign(Parent parent, Vec3 position, Vec2 size, std::string_view text, Color color = Palette::Blue,
                 bool hasTail = false);

struct HealthBarView {
    SceneObject& object;
    UiImage& fill;
    UiImage& trail;
};
HealthBarView AddHealthBar(Parent parent, Vec3 position, float width = 3, Color color = Palette::Red);
/// Room for any of the builders above in the world: `size` canvas units, `worldWidth` wide. Its parent is the
/// unscaled object that turns.
RectTransform& AddBillboard(Parent parent, std::string name, Vec3 position, Vec2 size, float worldWidth);

} // namespace bw::Ui
