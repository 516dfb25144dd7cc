/*
 * Builds the merge table's five offers and connects their popups, signs and buttons to the
 * components that run them. Each helper builds its visuals first and then hands the parts over as
 * references. The board must already have its MergeUI and its MergeInventory, as several offers
 * read buttons from them, so BuildMergeScreen has to come first. The extra slot also relies on the
 * order in which BuildMergeBoard lists the slots.
 */
#include "content/merge/MergeOffers.h"

#include "content/art/Models.h"
#include "content/art/Pictures.h"
#include "content/merge/TableLayout.h"
#include "content/merge/TableModels.h"
#include "content/run/level_end/OfferPopup.h"
#include "engine/physics/Collider.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeSocket.h"
#include "merge/buying/MergeBulletMonitorView.h"
#include "merge/buying/MergeInventory.h"
#include "merge/buying/MergeUI.h"
#include "merge/offers/BulletPackOffer.h"
#include "merge/offers/MergeButtonUnlockOffer.h"
#include "merge/offers/MergeExtraSpace.h"
#include "merge/offers/MergeFreeButtonPackOffer.h"
#include "merge/offers/MergeParachuteOffer.h"
#include "merge/offers/OnObjectClickReceiver.h"

namespace bw {
namespace {

using namespace TableLayout;

// Where the parachute is placed from the start, hidden, in the board's own coordinates.
constexpr Vec3 LandingPlace{-4.7F, 0.5F, 3.6F};
constexpr float ParachuteScale = 0.8F;

void AddBulletPack(SceneObject& parent, MergeBulletMonitorView& counters) {
    Canvas& screen = Ui::AddScreen(parent, "BulletPackOffer");
    RectTransform& holder = Ui::AddGroup(screen, "Offer", Ui::TopRight(120, 392, 196, 200));
    // Only this group is hidden. The offer's component sits on the screen above it, which stays
    // active and can bring the group back.
    holder.object.SetActive(false);
    UiImage& card = Ui::AddPanel(holder, Ui::Fill(), Palette::Blue);
    Ui::AddBadge(card, Ui::Top(0, -4, 200, 62), "FOREVER", Palette::Gem);
    const Ui::BadgeView video = Ui::AddBadge(card, Ui::Bottom(0, 20, 180, 80), "", Palette::Amber);
    Ui::AddAmount(video, Ui::At(0, 5, 160, 50), Icon::Video, "GET");
    Ui::Pulse(video, 0.04F);

    auto& offer = screen.object.Add<BulletPackOffer>();
    offer._canvasRoot = holder.object;
    // The whole card is the button; the video badge on it is just a picture of what a press
    // brings.
    offer._acceptButton = Ui::MakeButton(card);
    offer._offerText = Ui::AddAmount(card, Ui::At(0, 16, 176, 90), Icon::Bullet, "").label;
    offer._mergeBulletMonitorView = counters;
}

void AddKeepIt(SceneObject& parent, MergeController& board) {
    // Room under the note for the two rewards.
    constexpr float RewardRoom = 230;
    const OfferView view = AddOfferView(parent, {.title = "NEW BLOCK!",
                                                 .picture = BlockPicture(1),
                                                 .note = "Take these two as well!",
                                                 .acceptText = "KEEP IT",
                                                 .underContent = RewardRoom});
    // The boxes are 270 wide and centred at -195 and 195, which leaves a gap of 120 between them.
    // The plus, 80 wide, stands in it with 20 to spare on either side.
    const auto addReward = [&](float x) -> UiImage& {
        return Ui::AddPicture(Ui::AddBox(view.panel, Ui::Bottom(x, 390, 270, 220)), Ui::Fill(18), BlockPicture(1));
    };
    Ui::AddPicture(view.panel, Ui::Bottom(0, 390, 80), Icon::Plus);

    // The component lives on the board although its popup hangs under the other parent, so its
    // inventory can be fetched from the same object.
    auto& offer = board.object.Add<MergeButtonUnlockOffer>();
    offer._popupPanel = view.object;
    offer._offerRoot = view.panel.transform;
    offer._unlockedButtonImage = view.picture;
    offer._rewardImage1 = addReward(-195);
    offer._rewardImage2 = addReward(195);
    offer._noThanks = view.decline;
    offer.noThanksText = view.decline.object.GetInChildren<Text>();
    offer._keepItButton = view.accept;
    offer._mergeUI = board._mergeUI;
    offer._mergeInventory = board.object.Require<MergeInventory>();
    // Follows the line that sets the inventory, whose button must exist by now; its place on the
    // screen is what the offer gets as the box.
    offer._inventoryBoxTransform = offer._mergeInventory->_inventoryButton->transform;
}

void AddFreePack(SceneObject& parent, MergeUI& ui) {
    // The badge and the button in the bar both take the number from PackSize, so they cannot
    // disagree.
    const OfferView view = AddOfferView(parent, {.title = "FREE PACK",
                                                 .picture = BlockPicture(1),
                                                 .badge = "x" + std::to_string(MergeFreeButtonPackOffer::PackSize),
                                                 .note = "More blocks to buy and merge!"});
    auto& offer = parent.Add<MergeFreeButtonPackOffer>();
    offer._offerPanel = view.object;
    offer._offerRoot = view.panel.transform;
    offer._centerImage = view.picture;
    // The button that opens this popup is the one in the bar, made by the merge screen; none is
    // built here.
    offer._openPanelButton = ui._buttonBundleOfferButton->Require<Button>();
    offer._closePanelButton = view.decline;
    // The cross in the corner is a second way to close, next to the popup's decline button.
    offer._closePanelButton2 = Ui::AddCloseButton(view.panel);
    offer._watchAdButton = view.accept;
    offer._buyButton = ui._buyButton->transform;
    offer._mergeUI = ui;
}

void AddParachute(MergeController& board) {
    // The component goes on this outer object, which stays active while the parachute below it is
    // hidden.
    SceneObject& root = board.object.AddChild("ParachuteOffer");
    SceneObject& parachute = root.AddChild("Parachute", LandingPlace);
    parachute.transform.SetLocalScale(ParachuteScale);
    parachute.SetActive(false);
    AddMesh(parachute, "merge/pallet", TableModels::Pallet);
    // The scale of 0.8 applies to everything under the parachute, so this box of 6 by 3 by 9 comes
    // out as 4.8 by 2.4 by 7.2. It is shifted towards the front, where the sign hangs.
    parachute.Add<BoxCollider>(Vec3(6, 3, 9), Vec3(0, 1, -1.5F)).SetTrigger(true);
    // An object of its own within the parachute, with its own collider, so that the offer can move
    // it apart from the load.
    SceneObject& canopy =
        AddModel(parachute, "merge/canopy", TableModels::Canopy, Axis::Up * TableModels::CanopyHeight);
    canopy.Add<SphereCollider>(3.0F).SetTrigger(true);

    RectTransform& sign = Ui::AddBillboard(parachute, "Video", {0, 1.8F, -5.2F}, {236, 96}, 4.4F);
    Ui::AddAmount(Ui::AddBadge(sign, Ui::Fill(), "", Palette::Amber), Ui::At(0, 5, 200, 58), Icon::Video, "FREE");

    auto& offer = root.Add<MergeParachuteOffer>();
    offer._parachuteTransform = parachute.transform;
    offer._parachuteSelf = canopy.transform;
    offer._buttonParent = parachute.AddChild("Load", {0, 0.6F, 0}).transform;
    offer._parachuteClick = parachute.Add<OnObjectClickReceiver>();
    offer._mergeInventory = board.object.Require<MergeInventory>();
    // The lines are a separate model so that they can be switched off by themselves on landing.
    offer._disableOnLand = {AddModel(parachute, "merge/lines", TableModels::Lines)};
    // What is handed over is the object the sign hangs on, and not the sign itself.
    offer._adParent = sign.transform.Parent();
}

// Draws a green slot with a white plus on it, made of two crossed bars, as the picture for the
// popup.
SpritePtr ExtraSlotPicture() {
    const auto mesh = [] {
        MeshBuilder m;
        TableModels::Slot(m, Palette::Green);
        m.Paint(Palette::White).Box({0, 0.4F, 0}, {1.9F, 0.4F, 0.6F}, 0.1F).Box({0, 0.4F, 0}, {0.6F, 0.4F, 1.9F}, 0.1F);
        return m.Share();
    };
    return MeshPicture("merge/extra_slot", mesh, {.angles = {55, -12, 0}, .width = 384, .height = 384});
}

void AddExtraSlot(MergeController& board) {
    // The share of its width a slot keeps when one more joins the row: with 4 slots it is 4 / 5 =
    // 0.8. Without the cast the division would be done in whole numbers and give 0.
    constexpr float Narrowed = static_cast<float>(SlotCount) / (SlotCount + 1);
    SceneObject& root = board.object.AddChild("ExtraSlotOffer");
    auto& offer = root.Add<MergeExtraSpace>();
    for (int index = 0; index < SlotCount; ++index) {
        // An empty marker that holds the place and width the slot takes in the longer row. Marker
        // and slot are added in the same pass, so equal positions in the two lists belong
        // together.
        Transform& aside = root.AddChild("Aside", SlotAt(index, SlotCount + 1)).transform;
        aside.SetLocalScale({Narrowed, 1, 1});
        offer._ifExtraPositionScale.emplace_back(aside);
        offer._currentMergeAreas.push_back(board._mergeSockets[index]);
    }
    // The board adds its extra slot last; any slot appended after it would be taken for the extra
    // one.
    offer._extraSpace = board._mergeSockets.back();
    offer._mergeInventory = board.object.Require<MergeInventory>();

    // The timer must not be narrowed with the slot.
    SceneObject& slot = offer._extraSpace->object;
    slot.transform.SetLocalScale({Narrowed, 1, 1});
    SceneObject& unscaled = slot.AddChild("Unscaled");
    // Cancels the slot's narrowing: with 0.8 on the slot this is 1.25, and the product is 1.
    unscaled.transform.SetLocalScale({1 / Narrowed, 1, 1});
    const Ui::BarView timer = Ui::AddBar(Ui::AddBillboard(unscaled, "Timer", {0, 1.2F, -2.7F}, {190, 64}, 3),
                                         Ui::Fill(), Palette::Green, 1, "05:00");
    offer._countDownText = timer.label;
    offer._countDownImage = timer.fill;

    const OfferView view = AddOfferView(
        root,
        {.title = "EXTRA SLOT", .picture = ExtraSlotPicture(), .badge = "5:00", .note = "More room for 5 minutes!"});
    offer._popupRoot = view.object;
    offer._popupPanel = view.panel.transform;
    offer._acceptButton = view.accept;
    offer._declineButton = view.decline;
    // Added to the whole decline button, so its text and everything else under it can be faded as
    // one.
    offer._declineText = view.decline.object.Add<CanvasGroup>();
}

} // namespace

// The free pack gets an object of its own because its helper adds the component straight to what
// it is given. The interface is dereferenced here, so a board without a screen cannot come this
// far.
void BuildMergeOffers(SceneObject& parent, MergeController& board, MergeBulletMonitorView& counters) {
    AddBulletPack(parent, counters);
    AddKeepIt(parent, board);
    AddFreePack(parent.AddChild("FreePackOffer"), *board._mergeUI);
    AddParachute(board);
    AddExtraSlot(board);
}

} // namespace bw
