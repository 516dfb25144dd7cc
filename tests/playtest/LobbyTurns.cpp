/*
 * Plays the lobby in single turns for a scripted player. A turn function looks at what is on the
 * screen, does one piece of business and returns true if it used the turn, or false so that the
 * caller can try another. Progress within a visit is kept in the player's FirstTime marks rather
 * than here. Asking for a mark uses it up, so the marks come last in their conditions, after the
 * tests that could still call the turn off.
 */
#include "playtest/LobbyTurns.h"

#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "meta/lobby/CardIndicatorUI.h"
#include "meta/lobby/LobbyScreenUI.h"
#include "meta/lobby/MoneyChestUI.h"
#include "meta/lobby/SelectionScreen.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuItem.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/soldiers/CardBar.h"
#include "meta/soldiers/InventoryItem.h"
#include "meta/soldiers/MiniCard.h"
#include "meta/soldiers/SoldierInventoryUI.h"
#include "meta/soldiers/SoldierUpgrade.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"
#include "meta/tutorials/NewSoldierUnlockedTutorial.h"
#include "meta/tutorials/TutorialHand.h"
#include "meta/weapons/WeaponCard.h"
#include "meta/weapons/WeaponUpgradeCard.h"
#include "playtest/Player.h"

namespace bw {
namespace {

constexpr float SettleSeconds = 0.45F;
constexpr int LevelsBetweenGuns = 5;

// The tab's enum value is its index in menuItems, so LobbyTab must keep the order of the menu.
// Needs the lobby's menu to exist.
const Button& TabButton(LobbyTab tab) {
    return *FindFirst<BottomMenuUI>()->menuItems.at(static_cast<std::size_t>(tab))->button;
}

int Money() {
    return ResourceManager::Instance()->TotalMoney();
}

/// The button that a tutorial waits for, if it can be pressed.
Button* HintedButton() {
    // A hand whose target cannot be tapped now is passed over, so that another hand may still
    // supply the hint.
    for (const TutorialHand* hand : FindAll<TutorialHand>()) {
        if (Player::CanTap(hand->Target())) {
            return hand->Target();
        }
    }
    return nullptr;
}

/// Taps the first button of that kind of card that can be tapped.
template <class Card, class Member>
bool TapAny(Player& player, Member button) {
    // The button is given as a pointer to member, so one search serves the different kinds of
    // card. It looks the cards up anew on each call, which lets a loop go on after a tap has
    // changed them.
    for (const Card* card : FindAll<Card>()) {
        if (Player::CanTap(card->*button)) {
            TapAndSettle(player, *(card->*button));
            return true;
        }
    }
    return false;
}

bool UpgradeSoldiers(Player& player) {
    const bool hasCards = std::ranges::any_of(DataTransferObject::Instance()->soldiers,
                                              [](const Soldier* soldier) { return CardProgress(*soldier).canUpgrade; });
    // Without enough cards the mark is left unused, so a later turn of the same visit can still
    // upgrade.
    if (!hasCards || !player.FirstTime("lobby soldiers")) {
        return false;
    }
    OpenTab(player, LobbyTab::Soldiers);
    player.Shot("lobby_visit_soldiers");
    // Each pass taps one button, and the loop ends when neither kind can be tapped. The cards' own
    // buttons go first; a CardBar is tried only when no MiniCard button was tapped and the money
    // covers an upgrade.
    while (TapAny<MiniCard>(player, &MiniCard::upgradeButton) ||
           (CanAffordUpgrade() && TapAny<CardBar>(player, &CardBar::button))) {
    }
    return true;
}

/// Every few levels, gets the best gun that the selected soldier's level and the money allow. In between it leaves the
/// guns to the offer at the gate.
bool BuyGun(Player& player) {
    const Soldier& soldier = *FindFirst<SoldierStandUI>(true)->currentSoldier;
    // Searches from the back of the list, so the last gun that qualifies counts as the best. A gun
    // already unlocked qualifies whatever it costs; a locked one must be available and affordable.
    const auto gun = std::find_if(soldier.weaponList.rbegin(), soldier.weaponList.rend(), [](const auto* item) {
        return item->IsUnlocked || (item->IsAvailable && item->ItemCost <= Money());
    });
    // With 5 levels between guns, this holds at level indices 0, 5, 10 and so on.
    const bool isDue = SaveManager::Instance()->LevelIndex() % LevelsBetweenGuns == 0;
    if (!isDue || soldier.IsItemEquipped(**gun) || !player.FirstTime("lobby gun")) {
        return false;
    }
    OpenTab(player, LobbyTab::Play);
    TapAndSettle(player, *FindFirst<SoldierStandUI>()->gunsButton);
    const SoldierInventoryUI& inventory = *FindFirst<SoldierInventoryUI>();
    // Tiles are matched by the item data they show, not by position, so the inventory may order
    // them differently from weaponList.
    const auto tile =
        std::ranges::find(inventory.inventoryItems, *gun, [](auto item) { return item->soldierItemData; });
    TapAndSettle(player, (*tile)->object.Require<Button>());
    TapAndSettle(player, *inventory.equipButton);
    // TryTap lets the turn go on if a button cannot be tapped. The gem button is tried even after
    // a video.
    if (player.WantsVideos() && player.TryTap(inventory.adButton)) {
        player.Wait(SettleSeconds);
    }
    player.TryTap(inventory.gemButton);
    player.Wait(SettleSeconds);
    return true;
}

/// Keeps the price of a soldier's upgrade in hand. Short of money, it asks for the money chest if it likes videos.
bool UpgradeWeapon(Player& player) {
    // The screen may open with a lesson, which comes first.
    if (player.FirstTime("lobby weapon screen")) {
        OpenTab(player, LobbyTab::Weapons);
        return true;
    }
    // Reached from the second call of a visit on, when the lesson, if there was one, has had its
    // turn.
    if (!player.FirstTime("lobby weapon")) {
        return false;
    }
    OpenTab(player, LobbyTab::Weapons);
    player.Shot("lobby_visit_weapons");
    const std::vector<WeaponUpgradeCard*> cards = FindAll<WeaponUpgradeCard>();
    const WeaponUpgradeCard& card = *player.Whim().Pick(cards);
    if (player.WantsVideos()) {
        TapAny<WeaponCard>(player, &WeaponCard::adButton);
    }
    // Were SoldierUpgradePrice 100, a card at 300 would be bought with 400 or more. With 300 to
    // 399 it is left alone, as the purchase would eat into the reserve. Below 300 the button is
    // tapped only by a player who wants videos. The money is read again here because the video
    // above may have changed it.
    if (Money() - card.price >= SoldierUpgradePrice || (Money() < card.price && player.WantsVideos())) {
        TapAndSettle(player, *card.upgradeButton);
    }
    return true;
}

} // namespace

bool FollowLobbyTutorial(Player& player) {
    if (!IsInLobby()) {
        return false;
    }
    // The notice goes before any hand, and is ignored until its start button can be tapped.
    if (const auto* notice = FindFirst<NewSoldierUnlockedTutorial>();
        notice && Player::CanTap(notice->tutorialStartButton)) {
        player.Wait(SettleSeconds);
        player.Shot("lobby_new_soldier");
        TapAndSettle(player, *notice->tutorialStartButton);
        return true;
    }
    const Ref<Button> hinted = HintedButton();
    if (!hinted) {
        return false;
    }
    player.Wait(SettleSeconds);
    // A button named "Play Button" gives lobby_hint_play_button. The character is taken as
    // unsigned because std::tolower is undefined for negative values other than EOF.
    std::string name = "lobby_hint_" + hinted->object.name;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return c == ' ' ? '_' : std::tolower(c); });
    player.Shot(name);
    // The hint may have gone during the wait, so the tap may fail; the turn counts as used either
    // way.
    player.TryTap(hinted);
    player.Wait(SettleSeconds);
    return true;
}

bool LeaveLobbyOverlay(Player& player) {
    if (!IsInLobby()) {
        return false;
    }
    const MoneyChestUI& chest = *MoneyChestUI::Instance();
    // The mark is asked for last, so it is spent only when the video is really taken. After that
    // the chest is closed instead.
    const bool takesMoney = Player::CanTap(chest.adButton) && player.WantsVideos() && player.FirstTime("money chest");
    const SoldierUpgradeScreenUI& upgrade = *FindFirst<SoldierUpgradeScreenUI>(true);
    const Button* pickerDone = FindFirst<SelectionScreen>(true)->object.Find("DONE")->Get<Button>();
    // The order is that of the layers: the inventory is left before the upgrade screen that holds
    // it. One call closes one layer, so a caller repeats it until it returns false.
    for (const Button* button :
         std::initializer_list<const Button*>{takesMoney ? chest.adButton : chest.closeButton,
                                              upgrade.inventoryExitButton, upgrade.exitButton, pickerDone}) {
        if (Player::CanTap(button)) {
            TapAndSettle(player, *button);
            return true;
        }
    }
    return false;
}

bool SpendInLobby(Player& player) {
    if (!IsLobbyAtRest()) {
        return false;
    }
    if (player.FirstTime("lobby arrival")) {
        player.Wait(SettleSeconds);
        player.Shot("lobby_visit_main");
        return true;
    }
    // The first that returns true ends the turn, so soldiers have first call on the money, then
    // the gun, then the weapon.
    return UpgradeSoldiers(player) || BuyGun(player) || UpgradeWeapon(player);
}

bool PressPlay(Player& player) {
    if (!IsLobbyAtRest()) {
        return false;
    }
    if (const auto* main = FindFirst<LobbyScreenUI>()) {
        return player.TryTap(main->playButton);
    }
    // On another tab this only goes to the main one; Play is pressed on a later call.
    OpenTab(player, LobbyTab::Play);
    return true;
}

bool IsInLobby() {
    // Not by the scene's index, which the developer program lends to its test scene.
    return static_cast<bool>(MoneyChestUI::Instance());
}

// IsInLobby must be tested first, since the rest dereferences the menu and the soldier stand. A
// true result also promises a current soldier, which BuyGun reads without a check.
bool IsLobbyAtRest() {
    return IsInLobby() && Player::CanTap(&TabButton(LobbyTab::Play)) &&
           !IsTweening(FindFirst<BottomMenuUI>()->transform) && FindFirst<SoldierStandUI>(true)->currentSoldier;
}

void OpenTab(Player& player, LobbyTab tab) {
    TapAndSettle(player, TabButton(tab));
}

void TapAndSettle(Player& player, const Button& button) {
    player.Tap(button);
    player.Wait(SettleSeconds);
}

} // namespace bw
