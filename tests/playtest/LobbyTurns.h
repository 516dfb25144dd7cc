#pragma once

#include "content/meta/LobbyShell.h"

namespace bw {

class Button;
class Player;

/// Presses what a tutorial's hand points at, and answers the notice of a new soldier.
bool FollowLobbyTutorial(Player& player);
/// Answers the money chest, and closes the picker and the upgrade screen.
bool LeaveLobbyOverlay(Player& player);
/// Once per visit each: upgrades soldiers, buys a better gun and upgrades the level-end weapon.
bool SpendInLobby(Player& player);
/// Goes to the main tab and presses Play.
bool PressPlay(Player& player);

bool IsInLobby();
/// Whether a tab is open with nothing over it, so that another can be chosen.
bool IsLobbyAtRest();
/// Taps the tab, once that can be done, and waits for its screen to settle.
void OpenTab(Player& player, LobbyTab tab);
/// Taps the button, once that can be done, and waits for what it sets sliding.
void TapAndSettle(Player& player, const Button& button);

} // namespace bw
