#pragma once

#include "content/art/ui/UiKit.h"
#include "content/core/SceneBasics.h"

namespace bw {

class BackgroundCanvas;
class BottomMenuItem;
class BottomMenuUI;
class RectTransform;
class ResourceScreenUI;
class ScreenUI;

/// The tabs, left to right.
enum class LobbyTab { Shop, Soldiers, Play, Weapons, Base };

/// Sorting orders between the tab screens and the header. Popups and chests go above, at `Ui::Order::Popup`.
namespace LobbyOrder {
inline constexpr int TabBar = Ui::Order::Screen + 20, Hint = Ui::Order::Screen + 30, Overlay = Ui::Order::Screen + 40;
} // namespace LobbyOrder

/// What the header and the tab bar take of the screen's height.
inline constexpr float HeaderHeight = 136;
inline constexpr float TabBarHeight = 212;

/// What both lobbies stand on, for the builders of their screens. The main camera cuts to whichever virtual camera is
/// live, and the main screen's own scene lies within 500 of the origin, shown only while that screen is open.
struct LobbyShell {
    SceneObject& root;
    SceneBasics basics;
    BackgroundCanvas& background;
    ResourceScreenUI& header;
    BottomMenuUI& bottomMenu;

    BottomMenuItem& Tab(LobbyTab tab) const;
};

/// The scene's managers, the background, the header, the money chest, and the tab bar with every tab still locked.
LobbyShell BuildLobbyShell(SceneObject& root);

/// Unlocks the tab for the screen and deactivates the screen. Returns its page: the room between the header and the
/// tab bar, on a canvas under the screen's object, where things of the 3D world may go too.
RectTransform& AttachToTab(const LobbyShell& shell, LobbyTab tab, ScreenUI& screen);

/// The title ribbon of a page, which takes its top `PageTitleHeight` units.
Ui::BadgeView AddPageTitle(Ui::Parent page, std::string_view title);
inline constexpr float PageTitleHeight = 150;
/// A button on the page's top right corner that opens a bubble of help.
void AddPageHelp(Ui::Parent page, std::string_view help);

} // namespace bw
