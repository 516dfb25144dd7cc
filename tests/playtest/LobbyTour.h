#pragma once

namespace bw {

class Player;

/// The tour's stops in the lobby.
void TourLobbyTutorials(Player& player);
void TourLobby(Player& player);
void TourShortLevelLobby(Player& player);
/// The main screen alone, in whichever look the game was started with.
void TourLobbyLook(Player& player);
void TourRunPreview(Player& player);

/// Call on a fresh player: enters the lobby with this much money and the cards for an upgrade of the first soldiers,
/// with every tutorial done and base building not due, and returns once it is at rest.
void EnterQuietLobby(Player& player, int level, int money = 0);

} // namespace bw
