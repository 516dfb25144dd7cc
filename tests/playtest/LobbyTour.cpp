/*
 * Walks a scripted player through the lobby and takes named screenshots on the way. All walks but
 * the one through the tutorials begin with EnterQuietLobby, which writes money, cards and finished
 * lessons into the save before the lobby is entered, so that the tour's taps are not held up. The
 * tutorial walk writes only money and cards, and then lets PlayUntil carry the player out of the
 * lobby. Screens opened on top of one another are left in the reverse order.
 */
#include "playtest/LobbyTour.h"

#include "content/meta/LobbyShell.h"
#include "content/meta/rewards/RewardsData.h"
#include "core/flow/SceneManagementEvents.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/SoldierType.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "meta/lobby/CardIndicatorUI.h"
#include "meta/lobby/SelectionScreen.h"
#include "meta/lobby/SoldierSelectCard.h"
#include "meta/lobby/SoldierStandUI.h"
#include "meta/shell/BottomMenuUI.h"
#include "meta/soldiers/InventoryItem.h"
#include "meta/soldiers/MiniCard.h"
#include "meta/soldiers/SoldierInventoryUI.h"
#include "meta/soldiers/SoldierUpgrade.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"
#include "meta/weapons/WeaponUpgradeCard.h"
#include "playtest/LobbyTurns.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"

namespace bw {
namespace {

// Only taps the tile; equipping is a separate tap on equipButton. The index counts from 0, and
// at() throws if the inventory has fewer tiles.
void TryOn(Player& player, const SoldierInventoryUI& inventory, std::size_t index) {
    TapAndSettle(player, inventory.inventoryItems.at(index)->object.Require<Button>());
}

// Needs the soldiers tab open, since it starts from the first MiniCard found. It ends with the
// upgrade screen closed, so that TourLobby can go on to the next tab.
void TourUpgradeScreen(Player& player) {
    TapAndSettle(player, *FindFirst<MiniCard>()->bigCardOpenButton);
    const SoldierUpgradeScreenUI& screen = *FindFirst<SoldierUpgradeScreenUI>();
    const SoldierInventoryUI& inventory = *screen.soldierInventoryUi;
    player.Shot("lobby_upgrade");
    TapAndSettle(player, *screen.upgradeButton);
    player.Shot("lobby_level_up");
    player.Wait(1);

    TapAndSettle(player, *screen.weaponInventoryButton);
    TryOn(player, inventory, 3);
    player.Shot("lobby_guns");
    TapAndSettle(player, *screen.inventoryExitButton);
    TapAndSettle(player, *screen.gearInventoryButton);
    TryOn(player, inventory, 6);
    player.Shot("lobby_gear");
    TapAndSettle(player, *inventory.equipButton);
    player.Shot("lobby_unlock_item");
    TapAndSettle(player, *inventory.adButton);
    // The inventory was opened from the upgrade screen, so its exit comes before the screen's own.
    TapAndSettle(player, *screen.inventoryExitButton);
    TapAndSettle(player, *screen.exitButton);
}

} // namespace

void EnterQuietLobby(Player& player, int level, int money) {
    player.Frame();
    SaveManager& save = *SaveManager::Instance();
    // Everything up to EnterLobby goes into the save first, so that the lobby finds it on arrival.
    save.SaveMoneyData(money);
    save.SaveSoldierLevel(SoldierType::Sniper, 7);
    save.IncreaseSoldierCardAmount(SoldierType::Sniper, 11);
    save.IncreaseSoldierCardAmount(SoldierType::Commando, 6);
    save.IncreaseSoldierCardAmount(SoldierType::Tank, 3);
    for (const char* key : {"UpgradeTut_1", "UpgradeTut_2", "IsWeaponTutorialPassed", "SecondSoldierTutPassed"}) {
        Use<Preferences>().SetInt(key, 1);
    }
    Use<Preferences>().SetInt(BottomMenuUI::LastBuildingLevelKey, level);
    // One true for each event in RewardsData, so the size follows the data when events are added.
    save.SaveGameEventShownStatus(std::vector(Use<RewardsData>().events.size(), true));
    EnterLobby(player, level);
    player.Wait(1);
    // The second's wait does not prove that the menu has stopped sliding or that a soldier stands
    // ready, so this waits for both.
    PlayUntil(player, "a lobby at rest", IsLobbyAtRest);
}

void TourLobbyTutorials(Player& player) {
    player.Frame();
    SaveManager::Instance()->SaveMoneyData(SoldierUpgradePrice);
    SaveManager::Instance()->IncreaseSoldierCardAmount(SoldierType::Sniper, 6);
    EnterLobby(player, 2);
    PlayUntil(player, "level 2", [] { return !IsInLobby(); });

    // On to the visit on which the second soldier joins.
    SaveManager::Instance()->SaveLevelIndexData(DataTransferObject::Instance()->GetSoldiersUnlockLevel().at(1));
    SceneManagementEvents::OnNextLevelButtonPressed();
    // The lobby was already left above, so without this frame the condition below could hold
    // before the next visit has begun.
    player.Frame();
    PlayUntil(player, "the next level", [] { return !IsInLobby(); });
}

void TourLobby(Player& player) {
    EnterQuietLobby(player, 7, 1400);
    player.Shot("lobby_main");
    TapAndSettle(player, *FindFirst<SoldierStandUI>()->button);
    TapAndSettle(player, *FindFirst<SelectionScreen>()->soldierCards.front()->button);
    player.Shot("lobby_picker");
    // Closes the picker by its DONE button, the last one that LeaveLobbyOverlay tries.
    LeaveLobbyOverlay(player);

    OpenTab(player, LobbyTab::Soldiers);
    player.Shot("lobby_soldiers");
    TourUpgradeScreen(player);

    OpenTab(player, LobbyTab::Weapons);
    player.Shot("lobby_weapons");
    TapAndSettle(player, *Player::FindButton("Info"));
    player.Shot("lobby_help");
    TapAndSettle(player, *FindFirst<WeaponUpgradeCard>()->upgradeButton);
    player.Shot("lobby_money_chest");
}

void TourShortLevelLobby(Player& player) {
    EnterQuietLobby(player, 10, 600);
    player.Shot("lobby_vertical_strip");
    OpenTab(player, LobbyTab::Soldiers);
    player.Shot("lobby_collection");
}

void TourLobbyLook(Player& player) {
    EnterQuietLobby(player, 12);
    // The saga map is part of the name, so that runs with different looks do not write the same
    // shot.
    player.Shot(fmt::format("lobby_look_{}", player.Options().game.sagaMap));
}

void TourRunPreview(Player& player) {
    EnterQuietLobby(player, 3);
    player.Shot("lobby_look_2_run");
}

} // namespace bw
