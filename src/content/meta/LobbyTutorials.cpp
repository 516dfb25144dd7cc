/*
 * Builds the lobby's tutorials on top of screens that exist already: it adds overlay canvases and
 * hidden hands, and points the tutorial components at the buttons the player is to press. The
 * screens must therefore be complete, with their buttons, cards and stands in place, before these
 * functions run. The upgrade tutorial is three linked components on three screens, while the
 * guided pick and the weapon tutorial are lists of stages, each with a button, an offset for the
 * hand and, where needed, a callback.
 */
#include "content/meta/LobbyTutorials.h"

#include "content/art/ui/Showcase.h"
#include "content/meta/CardParts.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/lobby/SelectionScreen.h"
#include "meta/lobby/SoldierSelectCard.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"
#include "meta/soldiers/SoldiersScreenUI.h"
#include "meta/tutorials/NewSoldierUnlockedTutorial.h"
#include "meta/tutorials/SoldierSelectionTutorial.h"
#include "meta/tutorials/TutorialHand.h"
#include "meta/tutorials/UpgradeTutorial.h"
#include "meta/tutorials/WeaponUpgradeTutorial.h"
#include "meta/weapons/WeaponUpgradeCard.h"

namespace bw {
namespace {

/// A pulsing hand starts small, since it nearly doubles.
constexpr float PulsingHandSize = 116;
constexpr float HandSize = 180;

TutorialHand& AddTutorialHand(Ui::Parent parent, float size) {
    // The component sits on an empty group and the bobbing picture is its child, so the tutorial
    // can move the group without disturbing the bobbing.
    auto& hand = Ui::AddGroup(parent, "TutorialHand", Ui::Sized(0)).object.Add<TutorialHand>();
    Ui::Bob(Ui::AddHand(hand, Ui::Sized(size)), 8);
    hand.Hide();
    return hand;
}

SoldierSelectionTutorial& BuildGuidedPick(LobbyScreenUI& main, NewSoldierUnlockedTutorial& notice) {
    Canvas& canvas = Ui::AddScreen(main, "GuidedPick", Ui::Order::Tutorial);
    auto& tutorial = canvas.object.Add<SoldierSelectionTutorial>();
    const Ui::BadgeView bubble = Ui::AddBubble(canvas, Ui::Top(0, 208, 1056, 160), "", Ui::Tail::None);
    bubble.object.SetActive(false);
    tutorial.infoContainerObj = bubble.object;
    tutorial.pointerText = bubble.label;
    tutorial.pointerRect = AddTutorialHand(canvas, HandSize);
    tutorial.startEvents.Subscribe(&tutorial, &SoldierSelectionTutorial::GetButtonsInScreen);

    const SelectionScreen& picker = *notice.selectionScreen;
    // The references captured are to scene components, not to locals of this function, so the
    // callback can run long after it returns.
    const auto pass = [&main, &notice] {
        notice.SecondSoldierTutorialPassed();
        main.SoldierSelectionTutorialPassed();
    };
    // The order is the path the player takes: open the picker from the stand, tap the first card,
    // tap the second, confirm. The picker needs at least two cards and a child named "DONE". The
    // last stage has no text and is the one that reports the tutorial as passed.
    tutorial.pointerClickStages = {
        {notice.soldierStandUi->button, {60, 0}, "Tap your soldier to choose who takes the next mission.", {}},
        {picker.soldierCards[0]->button,
         {30, 0},
         "Each soldier fights a mission of their own. Tap a card to swap.",
         {}},
        {picker.soldierCards[1]->button, {30, 0}, "Now give your new recruit a go!", {}},
        {picker.object.Find("DONE")->Require<Button>(), {0, -10}, "", pass}};
    return tutorial;
}

} // namespace

void BuildUpgradeTutorial(const LobbyShell& shell, LobbyScreenUI& main, SoldiersScreenUI& soldiers,
                          SoldierUpgradeScreenUI& upgradeScreen) {
    // The second step is built before the first, which needs a reference to it.
    auto& second = Ui::AddScreen(soldiers, "UpgradeTutorial", LobbyOrder::Hint).object.Add<UpgradeTut_SoldierScreen>();
    second.soldierScreenUI = soldiers;
    second.backButton = soldiers.backButton;
    second.hand = AddTutorialHand(second, PulsingHandSize);

    auto& first = Ui::AddScreen(main, "UpgradeTutorial", LobbyOrder::Hint).object.Add<UpgradeTut_MainScreen>();
    first.cardsButton = shell.Tab(LobbyTab::Soldiers).button;
    first.playButton = main.playButton;
    first.soldierUpgrade = second;
    first.hand = AddTutorialHand(first, PulsingHandSize);
    // From above, where it neither hides the tab nor leaves the screen.
    first.hand->transform.SetLocalEulerAngles({0, 0, 180});

    auto& last = Ui::AddGroup(*upgradeScreen.statsContainer, "UpgradeTutorial").object.Add<UpgradeTut_BigCard>();
    last.upgradeButton = upgradeScreen.upgradeButton;
    last.hand = AddTutorialHand(last, PulsingHandSize);
    // Subscribed on the button itself, so a press counts as learned whether or not the hand is
    // showing.
    upgradeScreen.upgradeButton->onClick.Subscribe(&main, &LobbyScreenUI::UpgradeTutorialLearned);
}

void BuildWeaponTutorial(const LobbyShell& shell, RectTransform& page, RectTransform& shelf,
                         std::span<WeaponUpgradeCard* const> cards) {
    auto& tutorial = Ui::AddScreen(page, "WeaponTutorial", LobbyOrder::Hint).object.Add<WeaponUpgradeTutorial>();
    tutorial.bottomMenu = shell.bottomMenu;
    tutorial.tutorialHand = AddTutorialHand(tutorial, HandSize);
    // This is the button that AddPageHelp names "Info", so the page must have its help before the
    // tutorial is built.
    tutorial.disableButtons = {page.object.Find("Info")->Require<Button>()};

    // The negative inset stretches the veil upwards by the header's height, past the top of the
    // page.
    RectTransform& veil = Ui::AddGroup(page, "TutorialVeil", Placement::Fill({.top = -HeaderHeight}));
    // Taking the shelf's index pushes the shelf one place up, so the dimming covers what lies
    // before it while the shelf stays bright. With the shelf at 2, the veil becomes 2 and the
    // shelf 3.
    veil.transform.SetSiblingIndex(shelf.transform.SiblingIndex());
    veil.object.SetActive(false);
    Ui::AddDim(veil);
    // The shelf must have its final size here. At a height of 400 the bubble's middle lies at 580
    // and its lower edge at 465, 65 above the shelf.
    Ui::AddBubble(veil, Ui::Bottom(0, shelf.Size().y + 180, 900, 230),
                  "Upgrade the weapon that waits at the finish. The first of each is free!");
    tutorial.tutorialPanel = veil.object;
    // One stage for each card, in the order of `cards`; pressing its upgrade button moves the
    // tutorial on.
    for (WeaponUpgradeCard* card : cards) {
        tutorial.pointerClickStages.push_back(
            {card->upgradeButton, {90, -10}, [&tutorial] { tutorial.GoNext(); }, card});
    }
}

void BuildNewSoldierTutorial(const LobbyShell& shell, LobbyScreenUI& main) {
    Canvas& canvas = Ui::AddScreen(main, "NewSoldier", Ui::Order::Tutorial);
    auto& notice = canvas.object.Add<NewSoldierUnlockedTutorial>();
    notice.bottomMenu = shell.bottomMenu;
    // Needs at least one stand, with its picker already set. Both fields are filled before
    // BuildGuidedPick, which reads them from `notice`.
    notice.soldierStandUi = main.soldierContainers.front();
    notice.selectionScreen = notice.soldierStandUi->selectionScreen;
    notice.tutorial = BuildGuidedPick(main, notice);

    const Ui::PopupView popup =
        Ui::AddPopup(canvas, "NEW SOLDIER!", {880, 1160}, {.ribbon = Palette::Gem, .grows = Ui::TallPopup});
    const UiImage& window = Ui::AddShowcase(popup.panel, Placement::Fill({55, 390, 55, 120}), Palette::Gem);
    RectTransform& prize = Ui::AddGroup(window, "Prize", Ui::At(0, -3, 470, 570));
    Ui::GrowWithRoom(prize, window.rect, 650, Ui::MostPrizeScale);
    // Picture and name are left empty here and handed to the notice below, as the soldier is not
    // known yet.
    const Ui::CardView card = Ui::AddCard(prize, Ui::Fill(), {}, "");
    Ui::AddNote(popup.panel, Ui::Bottom(0, 326, 740, 100), "has joined your squad!");
    // Plays by itself when the popup is switched on, so nobody has to call `Play`.
    AddScreenEffect(popup.panel, Ui::Top(0, 450, 0), Effect::Confetti).playOnEnable = true;
    notice.soldierAvatar = card.picture;
    notice.soldierNameLabel = card.label;
    notice.tutorialStartButton = Ui::AddButton(popup.panel, Ui::Bottom(0, 170, 620, 170), {.text = "SHOW ME"}).button;
    notice.infoPanelObj = popup.object;
}

} // namespace bw
