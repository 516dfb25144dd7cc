#pragma once

#include "core/soldiers/SoldierType.h"

#include <functional>
#include <optional>
#include <string>

/// Ways to get a game to the place that a play-through or a test is about.
namespace bw {

class Player;

/// Call on a fresh player: sits through the splash with the saved level set to `level`, and returns in the first frame
/// of the level scene, without a visit to the lobby. The mission is `soldier`'s, or else the one that is due.
void EnterLevel(Player& player, int level, std::optional<SoldierType> soldier = {});

/// The same, but returns in the variant's lobby; `level` is at least 2.
void EnterLobby(Player& player, int level);

/// Plays like an ordinary player until the condition holds; fails, naming `what`, after `patience` seconds.
void PlayUntil(Player& player, const std::string& what, const std::function<bool()>& isDone, float patience = 400);

} // namespace bw
