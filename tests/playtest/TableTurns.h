#pragma once

#include "engine/math/Math.h"

namespace bw {

class BulletButton;
class MergeSocket;
class Player;

/// Plays the merge table from its first frame to Play: follows the tutorial if there is one, answers the offers, buys,
/// merges, opens areas and fits the best blocks on the grid.
bool PlayTable(Player& player);

/// Drags the block by its anchor cell, or by its middle out of a slot, until its anchor is over that cell, and lets go.
void DragToCell(Player& player, const BulletButton& block, Vec2Int anchor);
void DragToSlot(Player& player, const BulletButton& block, const MergeSocket& slot);

/// Saves the board that an ordinary player has on reaching `level`, for a play-through that starts there.
void SaveTypicalBoard(int level);

/// Money that the player means to spend on room at the table, rather than in the shop.
int SavingsForTheTable();

} // namespace bw
