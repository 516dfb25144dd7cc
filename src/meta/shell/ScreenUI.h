#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace bw {

/// A screen of the lobby that a tab opens. It is built inactive, so `CheckNotifications` and the first `OpenScreen`
/// come before its own hooks. It is opened again, without being closed, whenever an overlay gives the tab bar back.
class ScreenUI : public Component {
public:
    /// What its tab shows.
    std::string Name;
    SpritePtr Icon;
    /// Lights the tab's dot.
    Event<> OnNotificationAvailable;

    virtual void OpenScreen() { object.SetActive(true); }
    virtual void CloseScreen() { object.SetActive(false); }
    virtual void CheckNotifications() {}
};

/// A tab screen that the tab bar may open by itself, as a popup: base building.
class PopUpScreenUI : public ScreenUI {
public:
    bool isPopUp = false;
};

} // namespace bw
