/*
 * Builds the controls over the merge table: the bar with inventory, buy and play buttons, the
 * layer on which rewards fly, and the tutorial. BuildMergeScreen creates MergeUI and links it to
 * the board before anything else, then fills its fields helper by helper. The tutorial comes last
 * because it points at the finished buttons. The inventory's component and the upgrade message
 * belong to the board, which is where the offers later look for the inventory.
 */
#include "content/merge/MergeScreen.h"

#include "content/art/ui/Skins.h"
#include "content/art/ui/UiKit.h"
#include "content/art/ui/UiMotion.h"
#include "content/merge/TableLayout.h"
#include "content/merge/TableModels.h"
#include "merge/board/MergeController.h"
#include "merge/buying/MergeInventory.h"
#include "merge/buying/MergeUI.h"
#include "merge/offers/MergeFreeButtonPackOffer.h"
#include "merge/tutorial/ConveyorStartNodeTutorial.h"
#include "merge/tutorial/MergeTutorialHandler.h"

namespace bw {
namespace {

constexpr float BarHeight = 300;
constexpr float ButtonY = 140;
constexpr float ButtonHeight = 200;
// Positions are the buttons' middles. The inventory spans -502 to -302, buying -282 to 98 and
// playing 122 to 502, so a change to one width or position has to be weighed against its
// neighbours.
constexpr float BuyX = -92;
constexpr float ButtonWidth = 380;
constexpr float InventoryX = -402;
constexpr float PlayX = 312;
constexpr float RewardSize = 250;

// Keeps the picture at hand beside the button, because MergeUI is given both.
struct BlockButton {
    Ui::ButtonView view;
    UiImage& picture;
};

/// A button in the middle of the bar, with a word beside the picture of a block.
BlockButton AddBlockButton(RectTransform& bar, const std::string& name, Color color, std::string_view word) {
    const Ui::ButtonView view =
        Ui::AddButton(bar, Ui::Bottom(BuyX, ButtonY, ButtonWidth, ButtonHeight), {.color = color, .name = name});
    Ui::AddLabel(view.content, Ui::Right(122, 36, 190, 76), word, Ui::Size::Heading);
    return {view, Ui::AddPicture(view.content, Ui::Left(102, -2, 140), BlockPicture(1))};
}

void AddBuyButtons(RectTransform& bar, MergeUI& ui) {
    const BlockButton buy = AddBlockButton(bar, "Buy", Palette::Blue, "BUY");
    ui._buyButton = buy.view.button;
    ui._buyButtonImage = buy.picture;
    ui._buttonCost = Ui::AddAmount(buy.view.content, Ui::Right(122, -40, 190, 64), Icon::MergeButton, "x0").label;

    // Has the same place and size as the buy button. MergeUI holds both, so that one can take the
    // other's place.
    const BlockButton pack = AddBlockButton(bar, "FreePack", Palette::Amber, "FREE");
    Ui::AddAmount(pack.view.content, Ui::Right(122, -40, 190, 64), Icon::Video,
                  "x" + std::to_string(MergeFreeButtonPackOffer::PackSize));
    // The object is stored here and not the button, so the free pack's offer has to fetch the
    // Button from it.
    ui._buttonBundleOfferButton = pack.view.object;
    ui._freeBulletPackImage = pack.picture;

    // Its middle is at 140 + 100 + 30 = 270, just above the buttons, which end at 240, and still
    // within the bar's 300.
    ui._upgradeText =
        Ui::AddPill(bar, Ui::Bottom(BuyX + 12, ButtonY + ButtonHeight / 2 + 30, 220, 58), Icon::Upgrade).label;
}

void AddInventory(RectTransform& bar, MergeUI& ui, MergeController& board) {
    // Marks the place while the inventory is empty and its button hidden.
    UiImage& hollow =
        Ui::AddBox(bar, Ui::Bottom(InventoryX, ButtonY, ButtonHeight - 16), Palette::Ink.WithAlpha(0.25F), 54);
    Ui::AddPicture(hollow, Ui::Fill(34), Icon::Backpack).SetAlpha(0.35F);

    const Ui::ButtonView box = Ui::AddIconButton(bar, Ui::Bottom(InventoryX, ButtonY, ButtonHeight), "Inventory",
                                                 Icon::Backpack, Palette::Gem);
    // Goes on the board's object and not on this screen, since the offers ask the board for it. It
    // must be added before they are built.
    auto& inventory = board.object.Add<MergeInventory>();
    inventory._inventoryButton = box.button;
    inventory._countText = Ui::AddBadge(box, Ui::TopRight(24, 10, 88), "0", Palette::Red).label;
    inventory._mergeUI = ui;
}

// Serves both as the template given to MergeUI and as the maker of the five fixed pictures, so all
// rewards look alike. It takes no touches, so a picture in flight never catches a tap.
UiImage& BuildRewardImage(SceneObject& root) {
    root.Add<RectTransform>(Ui::Sized(RewardSize));
    auto& image = root.Add<UiImage>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

void AddFlights(Canvas& screen, MergeUI& ui, MergeController& board) {
    // One step above the popups, so rewards can fly over an offer that is still open.
    Canvas& layer = Ui::AddScreen(screen, "Flights", Ui::Order::Popup + 1);
    ui._rewardDim =
        Ui::AddImage(layer, Ui::Fill(), Skins::Gradient(Palette::Ink.WithAlpha(0.65F), Palette::Ink.WithAlpha(0.3F)));
    // While shown, the dimming catches the taps meant for what lies below. It starts transparent
    // and inactive, so it blocks nothing until it is needed.
    ui._rewardDim->raycastTarget = true;
    ui._rewardDim->SetAlpha(0);
    ui._rewardDim->object.SetActive(false);

    ui._rewardImagePrefab = BuildRewardImage;
    // Two places below and three above. With pictures of 250 the lower pair is 50 apart, the upper
    // ones 40, and the rows, 250 apart, just touch. The order here is the order in MergeUI's list.
    for (const Vec2& at : {Vec2(-150, 40), Vec2(150, 40), Vec2(0, 290), Vec2(-290, 290), Vec2(290, 290)}) {
        UiImage& image = BuildRewardImage(layer.object.AddChild("Reward"));
        image.rect.SetAnchoredPosition(at);
        image.object.SetActive(false);
        ui._rewardImages.emplace_back(image);
    }
    board._mergeAreaUpgradedText =
        Ui::AddLabel(layer, Ui::At(0, 480, 960, 130), "BLOCKS UPGRADED!", Ui::Size::Title, Palette::Brass);
    board._mergeAreaUpgradedText->object.SetActive(false);
}

/// Over the middle of the free cells, clear of the locked areas and their prices.
ConveyorStartNodeTutorial& AddPlaceHereLabel(SceneObject& spot) {
    // Half a cell to the left of the spot it hangs on, and raised so that the tiles do not cover
    // it.
    SceneObject& root = spot.AddChild("Label", {-TableLayout::Cell / 2, 0.8F, 0});
    root.SetActive(false);
    auto& label = root.Add<ConveyorStartNodeTutorial>();
    label._textLabel = root.AddChild("Text", {}, {TableLayout::CameraPitch, 0, 0}).Add<WorldText>("HERE", 1.9F);
    label._textLabel->color = Palette::Lime;
    return label;
}

void AddTutorial(SceneObject& parent, const MergeUI& ui) {
    // One step above the merge screen, so the shade, the blockers and the hand lie over its
    // buttons.
    Canvas& screen = Ui::AddScreen(parent, "MergeTutorial", Ui::Order::Hud + 2);
    auto& tutorial = screen.object.Add<MergeTutorialHandler>();
    // Both buttons are dereferenced, so they have to be in place before the tutorial is built.
    tutorial._buyTransform = ui._buyButton->transform;
    tutorial._playTransform = ui._playButton->transform;
    // The coordinate 3.5 falls halfway between two cells.
    tutorial._placeHere = parent.AddChild("PlaceHere", TableLayout::CellAt(3.5F, 1)).transform;
    tutorial.placeHereLabel = AddPlaceHereLabel(tutorial._placeHere->object);

    // The board and the buy button stay in reach.
    RectTransform& blocker = Ui::AddGroup(screen, "Blocker");
    // Uses the play button's own rectangle, so it covers that button exactly and follows any
    // change to the constants.
    UiImage& shade =
        Ui::AddBox(blocker, Ui::Bottom(PlayX, ButtonY, ButtonWidth, ButtonHeight), Palette::Ink.WithAlpha(0.55F), 58);
    Ui::AddBlocker(shade);
    // The place of the inventory is blocked without a shade. Both blockers hang under one group,
    // which lets the tutorial switch them together.
    Ui::AddBlocker(Ui::AddGroup(blocker, "OverInventory", Ui::Bottom(InventoryX, ButtonY, ButtonHeight)));
    tutorial._blocker = blocker.object;

    // The hand and the caption hang under this one object, so moving it takes both along.
    RectTransform& pointer = Ui::AddGroup(screen, "Pointer", Ui::Sized(10));
    Ui::AddHand(pointer, Ui::Sized(170));
    RectTransform& caption = Ui::AddGroup(pointer, "Caption", Ui::At(0, 270, 10));
    // Beside the hand, where it hides no block. The lesson moves the word, and the bubble keeps behind it.
    const Ui::BadgeView bubble = Ui::AddBubble(caption, Ui::Sized(290, 116), "", Ui::Tail::None);
    // With the caption 270 above the pointer, the word ends up 300 to the right of it and 80
    // below.
    Text& word = Ui::AddNote(caption, Ui::At(300, -350, 250, 100), "Buy!", Ui::Size::Heading);
    // Copies the word's position, so the bubble needs no orders of its own. The word is held by
    // reference and lives under the same caption as the bubble.
    bubble.object.Add<UiMotion>([&word](Transform& back, float) { back.SetPosition(word.transform.Position()); });
    tutorial._infoText = word;
    tutorial._handTransform = pointer.transform;
    pointer.object.SetActive(false);
}

} // namespace

void BuildMergeScreen(SceneObject& parent, MergeController& board) {
    Canvas& screen = Ui::AddScreen(parent, "MergeScreen", Ui::Order::Hud + 1);
    auto& ui = screen.object.Add<MergeUI>();
    board._mergeUI = ui;

    RectTransform& bar = Ui::AddGroup(screen, "Buttons", Placement::BottomBand(BarHeight));
    ui._buttonsParent = bar.transform;
    AddInventory(bar, ui, board);
    AddBuyButtons(bar, ui);
    ui._playButton = Ui::AddButton(bar, Ui::Bottom(PlayX, ButtonY, ButtonWidth, ButtonHeight), {.text = "PLAY"}).button;
    // Added after the buttons so that it can cover the whole bar, and switched off at once, or no
    // button could be pressed.
    ui._buttonsBlocker = Ui::AddBlocker(bar).object;
    ui._buttonsBlocker->SetActive(false);

    AddFlights(screen, ui, board);
    AddTutorial(parent, ui);
}

} // namespace bw
