/*
 * Builds the level end's overlay and hands its parts to LevelEndCanvasController, which sits on
 * the root while the screen hangs under it. The year strip, the gift notice and the three video
 * buttons are built inactive, and the controller keeps hold of them. Weapon tiles and flying
 * bullets are not built here: the controller gets their builders as prefabs, along with the
 * parents they go under.
 */
#include "content/run/level_end/LevelEndScreen.h"

#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"
#include "content/run/level_end/LevelEndModels.h"
#include "content/run/level_end/LevelEndOffers.h"
#include "engine/ui/RectMask.h"
#include "run/level_end/LevelEndCanvasController.h"

namespace bw {
namespace {

using namespace Ui;

constexpr Vec2 TileSize{250, 230};
// From one tile's middle to the next, which leaves 80 between tiles 250 wide.
constexpr float TilePitch = 330;

WeaponTile& BuildTile(SceneObject& root) {
    root.name = "WeaponTile";
    root.Add<RectTransform>(Sized(TileSize.x, TileSize.y));
    auto& tile = root.Add<WeaponTile>();
    // The link to the next tile is centred in the gap, at 165. It is 330 - 250 + 20 = 100 long, so
    // it overlaps the tile on either side by 10.
    tile.link = AddBox(root, At(TilePitch / 2, 0, TilePitch - TileSize.x + 20, 20), Palette::White, 4).object;
    // Age, weapon and year start blank, to be filled in for the weapon that the tile shows.
    tile.age = AddImage(root, Fill(), nullptr);
    tile.weapon = AddPicture(root, At(0, -18, 236, 166));
    tile.year = AddLabel(root, Top(0, 40, 200, 60), "", 50);
    return tile;
}

void BuildBulletIcon(SceneObject& root) {
    root.Add<RectTransform>(Sized(90));
    AddPicture(root, Fill(), Icon::Bullet);
}

void AddYearStrip(LevelEndCanvasController& canvas, Canvas& screen) {
    // The outer group holds the place on the screen; the inner one is what gets shown and moved,
    // so its position counts from there.
    RectTransform& strip = AddGroup(AddGroup(screen, "YearStrip", Top(0, 430, 1020, 290)), "Slide");
    strip.object.SetActive(false);
    // The mask cuts tiles off 14 inside the strip's left and right ends. The negative insets let
    // it reach 60 past the top and bottom, which leaves room for a tile that grows.
    RectTransform& window = AddGroup(AddBox(strip, Fill(), Palette::Ink.WithAlpha(0.85F), 48), "Window",
                                     Placement::Fill({14, -60, 14, -60}));
    window.object.Add<RectMask>();
    canvas._progressionIndicatorParent = strip.object;
    canvas._weaponImagesParent = AddGroup(window, "Tiles", Sized(1)).transform;
    canvas._weaponImagePrefab = BuildTile;
    // Must be the pitch that BuildTile uses, or the links no longer meet the tiles.
    canvas._offsetBetweenWeapons = TilePitch;

    // Hangs below the strip and outside the masked window, yet goes along when the strip is hidden
    // or moved.
    RectTransform& counter = AddGroup(strip, "Counter", Bottom(0, -84, 330, 130));
    const BadgeView year = AddBadge(counter, Fill(), "", Palette::Amber);
    AddPicture(counter, Top(0, -14, 72), Icon::ArrowUp);
    canvas._yearText = year.label;
    canvas._bulletPulsateParent = counter.transform;
    // The bend is a child of the counter, so the bullets' path moves with it.
    canvas._bulletPathPoints = {counter.transform, AddGroup(counter, "Bend", At(70, -300, 1)).transform};
}

// `up` counts from the screen's bottom edge to the button's middle. At 146 and 400, buttons 230
// high are 24 apart.
Button& AddOfferButton(Canvas& screen, float up, const std::string& name, const SpritePtr& picture) {
    RectTransform& slot = AddGroup(screen, "Slot", BottomRight(126, up, 210, 230));
    const ButtonView view = AddButton(slot, Fill(), {.color = Palette::Amber, .name = name});
    AddPicture(view.content, Top(0, 84, 176, 140), picture);
    AddLabel(view.content, Bottom(0, 36, 186, 50), name, Size::Small);
    AddPicture(view.content, TopLeft(12, 6, 84), Icon::Video);
    // Only the button is hidden; its slot stays active and keeps the place.
    view.object.SetActive(false);
    return view.button;
}

void AddGiftNotice(LevelEndCanvasController& canvas, Canvas& screen) {
    // Its holder hangs from the top edge, since the notice rises to a fixed height under that.
    UiImage& notice = AddBox(AddGroup(screen, "Gift", Top(0, 140, 1)), Sized(480, 170), ShadeColor, 85);
    // Lets the notice fade as a whole, with its pictures and text.
    notice.object.Add<CanvasGroup>();
    notice.object.SetActive(false);
    AddPicture(notice, Left(50, 10, 190), Icon::Gift);
    canvas._giftImage = AddPicture(notice, Left(215, 0, 130), Icon::Money);
    canvas._giftText = AddLabel(notice, Right(110, 0, 170, 110), "", Size::Title);
    canvas._giftParent = notice.object;
    canvas._moneySprite = IconSprite(Icon::Money);
}

} // namespace

LevelEndCanvasController& AddLevelEndScreen(SceneObject& root) {
    auto& canvas = root.Add<LevelEndCanvasController>();
    // One above the HUD, so that the two never compete for the same order.
    Canvas& screen = AddScreen(root, "LevelEndScreen", Order::Hud + 1);
    canvas._bulletsParent = AddGroup(screen, "Bullets").transform;
    canvas._bulletSpritePrefab = BuildBulletIcon;
    AddYearStrip(canvas, screen);
    AddGiftNotice(canvas, screen);
    // The triple gun is only on offer once the double gun has left its place.
    canvas._doubleGunButton = AddOfferButton(screen, 400, "DOUBLE", GunRowPicture(2));
    canvas._tripleGunButton = AddOfferButton(screen, 400, "TRIPLE", GunRowPicture(3));
    canvas._levelEndCannonButton = AddOfferButton(screen, 146, "CANNON", LevelEndModels::CannonPicture());
    return canvas;
}

} // namespace bw
