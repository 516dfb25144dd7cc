/*
 * Builds the surfaces that the rest of the interface lies on: boxes, panels, full-screen layers,
 * banners, badges, popups, tiles and cards. Images are placed first and styled afterwards, since
 * corner radii, plate sprites and text sizes are derived from the size that the placement yields.
 * Those sizes are read once, at building time. `StoppingTouches` names a surface and makes it
 * catch touches, and `AddPopup` puts the dim, the panel, the ribbon and the close button together.
 */
#include "content/art/ui/Fades.h"
#include "content/art/ui/Painter.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"
#include "engine/ui/RectMask.h"

namespace bw::Ui {
namespace {

constexpr float RibbonHeight = 168;
/// A panel smaller than this has tighter corners.
constexpr float FullPanelSide = 520;

float ShorterSide(const RectTransform& rect) {
    return std::min(rect.Size().x, rect.Size().y);
}

UiImage& StoppingTouches(UiImage& image, const char* name) {
    image.object.name = name;
    image.raycastTarget = true;
    return image;
}

UiImage& Rounding(UiImage& image, float radius) {
    // The radius is capped at half the shorter side, so an oversized one simply gives round ends:
    // a box 60 high that asks for 1000 gets 30.
    image.borderScale = std::min(radius, ShorterSide(image.rect) / 2) / Skins::RoundedRadius;
    return image;
}

} // namespace

UiImage& AddBox(Parent parent, const Placement& place, Color color, float radius) {
    return Rounding(AddImage(parent, place, Skins::Rounded(), color), radius);
}

UiImage& AddFrame(Parent parent, const Placement& place, Color color, float radius) {
    return Rounding(AddImage(parent, place, Skins::Frame(), color), radius);
}

UiImage& AddPanel(Parent parent, const Placement& place, Color color) {
    UiImage& panel = StoppingTouches(AddImage(parent, place, nullptr), "Panel");
    // The sprite depends on the panel's size, which is known only once the image has been placed.
    panel.sprite = Skins::Plate(color, ShorterSide(panel.rect) < FullPanelSide);
    return panel;
}

UiImage& AddDim(Parent parent, float alpha) {
    return StoppingTouches(AddImage(parent, Fill(), nullptr, Palette::Ink.WithAlpha(alpha)), "Dim");
}

UiImage& AddBlocker(Parent parent) {
    // An alpha of 0 leaves nothing to see, but the image still catches touches. The second call
    // only replaces the name "Dim".
    return StoppingTouches(AddDim(parent, 0), "Blocker");
}

UiImage& AddBackdrop(Parent parent, Color color) {
    // The pattern is larger than any screen and masked, so that its squares stay square.
    constexpr float PatternSide = 4800;
    constexpr float Repeats = 16;
    const SpritePtr wash = Skins::Gradient(Palette::Lighter(color, 0.22f), Shaded(color, 0.5f));
    UiImage& back = StoppingTouches(AddImage(parent, Fill(), wash), "Backdrop");
    back.object.Add<RectMask>();
    UiImage& pattern = AddImage(back, Sized(PatternSide), Skins::Checker());
    // Sixteen repeats over 4800 make each one 300 wide, whatever the screen's size. The pattern is
    // what the function returns; the backdrop is its parent.
    pattern.uvRect = {{0, 0}, {Repeats, Repeats}};
    return pattern;
}

UiImage& AddRays(Parent parent, const Placement& place, Color color) {
    UiImage& rays = AddImage(parent, place, Skins::Rays(), color);
    Spin(rays);
    return rays;
}

UiImage& AddGlow(Parent parent, const Placement& place, Color color) {
    return AddImage(parent, place, Skins::Glow(), color);
}

BadgeView AddBanner(Parent parent, const Placement& place, const Picture& icon, std::string_view text, Color color) {
    UiImage& rim = AddBox(parent, place, Palette::Ink, 1000);
    rim.object.name = "Banner";
    const float height = rim.rect.Size().y;
    const float border = height * 0.07f;
    UiImage& back = AddBox(rim, Fill(border), color, 1000);
    AddBox(back, Placement::Fill({height * 0.3f, border, height * 0.3f, height * 0.5f}),
           Palette::White.WithAlpha(0.14f), 1000);
    AddPicture(back, Left(height * 0.5f, 0, height * 0.72f), icon);
    // In a banner 100 high the icon spans 14 to 86 from the left, so the text starts at 95 to
    // clear it.
    Text& label = AddLabel(back, Placement::Fill({height * 0.95f, height * 0.14f, height * 0.4f, height * 0.1f}), text,
                           height * 0.44f);
    label.style.wrap = false;
    return {rim.rect, back, label};
}

UiImage& AddVignette(Parent parent, Color color) {
    return AddImage(parent, Fill(), Skins::Vignette(), color);
}

BadgeView AddBadge(Parent parent, const Placement& place, std::string_view text, Color color) {
    UiImage& back = AddImage(parent, place, nullptr);
    const float height = back.rect.Size().y;
    back.object.name = "Badge";
    back.sprite = Skins::Chunky(color, ShorterSide(back.rect));
    // The width limits the side margins of narrow badges: 400 by 100 gets 24 on each side, 100 by
    // 100 only 12.
    const float side = std::min(height * 0.24f, back.rect.Size().x * 0.12f);
    Text& label = AddLabel(back, Placement::Fill({side, height * 0.16f, side, height * 0.08f}), text,
                           std::min(height * 0.6f, Size::Title));
    label.style.wrap = false;
    return {back.rect, back, label};
}

UiImage& AddNotice(Parent parent, float size) {
    // The dot's centre lies a fifth of its size in from the corner, so a dot of 50 sticks out by
    // 15 both ways.
    UiImage& dot = AddPicture(parent, TopRight(size * 0.2f, size * 0.2f, size), Icon::Notice);
    dot.object.name = "Notice";
    Pulse(dot, 0.12f);
    return dot;
}

PopupView AddPopup(Parent parent, std::string_view title, Vec2 size, const PopupOptions& options) {
    RectTransform& root = AddGroup(parent, "Popup");
    // The popup is built hidden, and whoever opens it must activate the root.
    root.object.SetActive(false);
    UiImage& dim = AddDim(root);
    FadeIn(dim);
    const bool grows = options.grows.tall != 0 || options.grows.lower != 0;
    // The panel has a holder of its own so that `PopIn` scales it without the dim. A growing popup
    // takes its anchors from `GrowingWithScreen`, and `options.anchor` then has no effect.
    RectTransform& holder = AddGroup(root, "Holder",
                                     grows ? GrowingWithScreen(options.y, size, options.grows)
                                           : Placement::At(options.anchor, {0, options.y}, size));
    if (options.popsIn) {
        PopIn(holder);
    }
    UiImage& panel = AddPanel(holder, grows ? Fill() : Sized(size.x, size.y));
    const float ribbonWidth = size.x - (options.hasClose ? 260.0f : 220.0f);
    const BadgeView ribbon = AddBadge(panel, Top(0, 6, ribbonWidth, RibbonHeight), title, options.ribbon);
    // Without a title the ribbon is hidden but still exists, so the view's label can be given text
    // later.
    ribbon.object.SetActive(!title.empty());
    return {root, dim, panel.rect, ribbon.label, options.hasClose ? &AddCloseButton(panel) : nullptr};
}

// `tall` is the share of extra screen height that the popup gains, and `lower` the share by which
// its bottom edge sinks. Take a reference height of 2000, `y` 0, a size of 1000, `tall` 0.5 and
// `lower` 0: the anchors are 0 and 0.5 and both offsets 500, so the edges lie at 500 and 1500. At
// a height of 2400 they lie at 500 and 1700.
Placement GrowingWithScreen(float y, Vec2 size, PopupOptions::Growth growth) {
    // Each edge follows its own share of the screen's height, and sits where it does on a 9:16 screen.
    const float reference = Canvas::ReferenceSize.y;
    const float lowerShare = -growth.lower;
    const float upperShare = growth.tall - growth.lower;
    const float lower = reference / 2 + y - size.y / 2 - lowerShare * reference;
    const float upper = reference / 2 + y + size.y / 2 - upperShare * reference;
    // The height given here is added to the span between the anchors, so it can rightly be zero or
    // negative.
    return {.anchorMin = {0.5f, lowerShare},
            .anchorMax = {0.5f, upperShare},
            .position = {0, (lower + upper) / 2},
            .size = {size.x, upper - lower}};
}

CardView AddTile(Parent parent, const Placement& place, const Picture& picture, std::string_view text, Color color) {
    UiImage& back = AddBox(parent, place, color, 36);
    back.object.name = "Tile";
    const float margin = ShorterSide(back.rect) * 0.1f;
    const float band = back.rect.Size().y * 0.3f;
    // Without text the picture also takes the label's band. In a tile 200 high and wide it starts
    // 60 from the bottom with text and 20 without.
    UiImage& image = AddPicture(back, Placement::Fill({margin, text.empty() ? margin : band, margin, margin}), picture);
    Text& label = AddLabel(back, Bottom(0, band * 0.6f, back.rect.Size().x - margin, band), text, band * 0.8f);
    return {back.rect, back, image, label};
}

CardView AddCard(Parent parent, const Placement& place, const Picture& picture, std::string_view name, Color color,
                 float footer) {
    constexpr float Rim = 16;
    constexpr float Lip = 20;
    UiImage& back = StoppingTouches(AddImage(parent, place, Skins::Plate(color, true)), "Card");
    const Vec2 size = back.rect.Size();
    // A card 300 wide gets a name band of 69; the limits hold one of 200 at 52 and one of 600 at
    // 110. From the bottom up come the lip, the caller's footer, this band and then the window.
    const float band = std::clamp(size.x * 0.23f, 52.0f, 110.0f);
    UiImage& window =
        AddBox(back, Placement::Fill({Rim, Lip + footer + band, Rim, Rim}), Palette::Lighter(color, 0.45f), 24);
    AddGlow(window, Fill(), Palette::White.WithAlpha(0.85f));
    // The picture is inset 4 more than the window at the sides and top but not at the bottom, so
    // its area reaches down to the window's lower edge.
    UiImage& image = AddPicture(back, Placement::Fill({Rim + 4, Lip + footer + band, Rim + 4, Rim + 4}), picture);
    Text& label = AddLabel(back, Bottom(0, Lip + footer + band / 2, size.x - 2 * Rim, band), name, band * 0.68f);
    return {back.rect, back, image, label};
}

LockView AddLock(Parent card, std::string_view text) {
    UiImage& veil = AddBox(card, Fill(), Palette::Ink.WithAlpha(0.68f), Skins::SmallPlateRadius);
    veil.object.name = "Lock";
    const Vec2 size = veil.rect.Size();
    const float side = ShorterSide(veil.rect) * 0.4f;
    const float y = size.y * 0.14f;
    UiImage& icon = AddPicture(veil, At(0, y, side), Icon::Lock);
    // The text hangs from the icon's position. On a card of 300 by 400 the icon is 120 high and
    // ends 4 below the centre, and the text spans 7 to 73 below it.
    Text& label = AddLabel(veil, At(0, y - side * 0.8f, size.x * 0.88f, side * 0.55f), text, side * 0.38f);
    return {veil.rect, icon, label};
}

} // namespace bw::Ui
