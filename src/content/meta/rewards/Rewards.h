#pragma once

#include "content/meta/MainScreen.h"

namespace bw {

class ChestOpeningScreen;
class DailyWheel;
enum class ChestItemType;

/// The chest screen, the shop's and the base's tabs, the wheel, and the main screen's widgets.
void BuildRewards(const LobbyShell& shell, const MainScreen& main, LobbyKind kind);

// Its pieces.

ChestOpeningScreen& BuildChestScreen(const LobbyShell& shell);
void BuildShopScreen(const LobbyShell& shell, ChestOpeningScreen& chests);
void BuildBaseScreen(const LobbyShell& shell, ChestOpeningScreen& chests);
DailyWheel& BuildDailyWheel(const LobbyShell& shell);

/// The icon of a kind of reward.
Icon RewardIcon(ChestItemType type);

} // namespace bw
