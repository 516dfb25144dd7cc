#include "content/meta/rewards/Rewards.h"

#include "content/art/Effects.h"
#include "content/art/ui/Showcase.h"
#include "content/art/ui/Skins.h"
#include "content/art/ui/UiMotion.h"
#include "core/tweens/GenericTweenUI.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/UiParticles.h"
#include "meta/chests/ChestOpeningScreen.h"
#include "meta/chests/ChestRewardView.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/shell/ResourceScreenUI.h"

namespace bw {
namespace {

constexpr Vec2 TileSize{240, 270};
/// Where the chest stands above the screen's bottom edge, and how far its open lid reaches above that, on a 9:16
/// screen.
constexpr float ChestHeight = 320;
constexpr float LidHeight = 590;
/// On a taller screen the chest rises by this share of the added height and grows by one for so many units of it, up
/// to the most; the tiles keep their room between the title and its lid, so that a row or two of them is not left
/// floating in the middle of a tall screen with bands of bare backdrop over and under it.
constexpr float StandRise = 0.3F;
constexpr float ChestGrowth = 1500;
constexpr float MostChestScale = 1.4F;
constexpr float LidRise = StandRise + LidHeight / ChestGrowth;
constexpr float TitleRoom = 240;
constexpr float MostTileScale = 1.2F;

enum class TileKind { Resource, SoldierCard, Item };

Template<ChestRewardView> Tile(TileKind kind, Color color) {
    return [=](SceneObject& root) -> ChestRewardView& {
        root.name = "Tile";
        root.Add<RectTransform>(Ui::Sized(TileSize.x, TileSize.y));
        const Ui::CardView card = Ui::AddCard(root, Ui::Fill(), {}, "", color);
        auto& tile = root.Add<ChestRewardView>();
        tile._itemImage = card.picture;
        tile._amountText = card.label;
        if (kind == TileKind::Resource) {
            card.label.rect.SetHeight(80);
            card.label.style.size = 66;
        } else if (kind == TileKind::SoldierCard) {
            tile._soldierName = card.label;
            tile._amountText = Ui::AddBadge(card, Ui::TopRight(48, 34, 116, 76), "", Palette::Green).label;
        } else {
            // Most items' names take two lines.
            card.picture.rect.Place(Placement::Fill({20, 96, 20, 16}));
            card.label.rect.Place(Ui::Bottom(0, 66, TileSize.x - 20, 92));
        }
        return tile;
    };
}

void AddDoublingPopup(ChestOpeningScreen& screen) {
    const Ui::PopupView popup =
        Ui::AddPopup(screen, "DOUBLE IT?", {860, 720}, {.ribbon = Palette::Amber, .popsIn = false});
    // It stands before the chest, 500 over the bottom edge of a 9:16 screen; on a taller one its lower edge rises with
    // the chest and its top with the lid.
    const float lower = 500 - 360 - StandRise * Canvas::ReferenceSize.y;
    const float upper = 500 + 360 - LidRise * Canvas::ReferenceSize.y;
    RectTransform::Of(popup.panel.transform.Parent()->object)
        .Place({.anchorMin = {0.5F, StandRise},
                .anchorMax = {0.5F, LidRise},
                .position = {0, (lower + upper) / 2},
                .size = {860, upper - lower}});
    popup.panel.Place(Placement::Fill());
    popup.dim.SetAlpha(0.3F);
    const UiImage& window = Ui::AddShowcase(popup.panel, Placement::Fill({55, 280, 55, 120}));
    auto& rattle = Ui::AddPicture(window, Ui::At(-130, 4, 250), Icon::Gift).object.Add<GenericUITween>();
    rattle.posChange = false;
    rattle.rotChange = rattle.canLoop = true;
    rattle.startRot.z = 7;
    rattle.endRot.z = -7;
    rattle.animationTime = 0.4F;
    rattle.animationEase = Ease::InOutSine;
    Ui::AddLabel(window, Ui::At(140, 0, 280, 190), "x2", 170, Palette::Brass);
    const Ui::TextButtonView decline = Ui::AddTextButton(popup.panel, Ui::Bottom(0, -90, 500, 120), "NO THANKS");
    screen._doubleRewards = popup.object;
    screen._doubleRewardsPanel = popup.panel.transform;
    screen._acceptDoubleRewardButton = Ui::AddVideoButton(popup.panel, Ui::Bottom(0, 160, 620, 170), "DOUBLE").button;
    screen._declineDoubleRewardButton = decline.button;
    screen._declineButtonGroup = decline.object.Add<CanvasGroup>();
}

} // namespace

ChestOpeningScreen& BuildChestScreen(const LobbyShell& shell) {
    Canvas& canvas = Ui::AddScreen(shell.root, "ChestScreen", Ui::Order::Popup + 10);
    canvas.object.SetActive(false);
    auto& screen = canvas.object.Add<ChestOpeningScreen>();
    screen._resourceScreenUI = shell.header;
    screen._bottomMenuUI = shell.bottomMenu;
    screen._img = Ui::AddBackdrop(canvas, Palette::Purple);
    screen._xy = {0.08F, 0.08F};
    screen._chestNameText = Ui::AddBadge(canvas, Ui::Top(0, 140, 720, 150), "", Palette::Copper).label;

    // The chest stands on the bottom edge, and rises and grows on a tall screen; the tiles fill the room above its lid.
    RectTransform& stand = Ui::AddGroup(canvas, "Stand",
                                        {.anchorMin = {0.5F, StandRise},
                                         .anchorMax = {0.5F, StandRise},
                                         .position = {0, ChestHeight - StandRise * Canvas::ReferenceSize.y},
                                         .size = Vec2(0)});
    stand.object.Add<UiMotion>([&room = canvas.rect](Transform& transform, float) {
        const float added = room.Size().y - Canvas::ReferenceSize.y;
        transform.SetLocalScale(std::clamp(1 + added / ChestGrowth, 1.0F, MostChestScale));
    });
    Ui::AddGlow(stand, Ui::At(0, 150, 1100), Palette::Pink.WithAlpha(0.55F));
    Ui::AddImage(stand, Ui::At(0, -20, 720, 230), Skins::Disc(), Palette::Ink.WithAlpha(0.35F));
    RectTransform& mouth = Ui::AddGroup(stand, "Mouth", Ui::At(0, 260, 0));
    screen._chestOpeningPosition = mouth.transform;
    screen._chestGlowParticle = Effects::Add(mouth.object.Add<UiParticles>(150.0F).stage.object, Effect::Glow);
    auto& view = Ui::AddGroup(stand, "Model", Ui::Sized(0)).object.Add<ModelView>(118.0F, 18.0F);
    screen._chestStage = view.stage.object.AddChild("Turntable", {}, {0, 200, 0}).transform;

    const float overLid = ChestHeight + LidHeight + 20 - LidRise * Canvas::ReferenceSize.y;
    GridLayout& tiles = Ui::AddGrid(canvas,
                                    {.anchorMin = {0, LidRise},
                                     .anchorMax = {1, 1},
                                     .position = {0, (overLid - TitleRoom) / 2},
                                     .size = {-48, -TitleRoom - overLid}},
                                    TileSize, 5, 20);
    tiles.alignment = Anchor::Center;
    // A doubled reward comes twice over, and its pairs should stand one above the other.
    tiles.balancesRows = true;
    // Many tiles that two long rows would keep small on a tall screen take a row more, with a short last one.
    tiles.mayShortenLastRow = true;
    tiles.leastScale = 0.75F;
    // Few tiles grow with the chest on a tall screen, as far as the width allows, so that a short grid is not left
    // small between wide bands of backdrop.
    tiles.object.Add<UiMotion>(
        [&tiles, &stand](Transform&, float) { tiles.mostScale = MostTileScale * stand.transform.LocalScale().y; });
    screen._chestItemsParent = tiles;
    screen._resourceTile = Tile(TileKind::Resource, Palette::Water);
    screen._soldierCardTile = Tile(TileKind::SoldierCard, Palette::Blue);
    screen._itemTile = Tile(TileKind::Item, Palette::Amber);
    screen._gemSprite = IconSprite(RewardIcon(ChestItemType::Gem));
    screen._moneySprite = IconSprite(RewardIcon(ChestItemType::Money));
    screen._buttonSprite = IconSprite(RewardIcon(ChestItemType::Button));
    screen._starSprite = IconSprite(RewardIcon(ChestItemType::Star));

    RectTransform& anywhere = Ui::AddGroup(canvas, "Continue");
    screen._pressToContinueButton = Ui::MakeButton(anywhere);
    screen._pressToContinueText =
        Ui::AddLabel(anywhere, Ui::Bottom(0, 110, 900, 100), "TAP TO CONTINUE", Ui::Size::Heading);
    Ui::Pulse(*screen._pressToContinueText, 0.04F);
    AddDoublingPopup(screen);
    return screen;
}

} // namespace bw
