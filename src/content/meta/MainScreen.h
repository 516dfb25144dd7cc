#pragma once

#include "content/meta/LobbyShell.h"

namespace bw {

class LobbyScreenUI;
class RectTransform;
class SoldierUpgradeScreenUI;
class StackLayout;

/// The main tab, and the places that it keeps free for other features' widgets. Whatever is built under the screen
/// starts when the tab is first opened.
struct MainScreen {
    LobbyScreenUI& screen;
    /// 640 x 110, under the level strip.
    RectTransform& banner;
    /// Columns beside the soldier, each for two widgets of `WidgetSize`. The short levels' lobby may have its level
    /// strip where the left one is.
    StackLayout& leftWidgets;
    StackLayout& rightWidgets;
};

inline constexpr Vec2 WidgetSize{190, 230};

/// The lobby of the long levels has a MainScreenUI and a scrolling strip, the other a vertical strip.
enum class LobbyKind { LongLevels, ShortLevels };

MainScreen BuildMainScreen(const LobbyShell& shell, LobbyKind kind, SoldierUpgradeScreenUI& upgradeScreen);

} // namespace bw
