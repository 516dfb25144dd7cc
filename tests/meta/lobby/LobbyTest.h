#pragma once

#include "content/meta/LobbyShell.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/SoldierType.h"
#include "core/soldiers/SoldiersHolder.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/LobbyTour.h"
#include "playtest/LobbyTurns.h"
#include "playtest/Player.h"
#include "playtest/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bw {

class Button;

/// A fixture that works the real lobby through the scripted player's finger.
class LobbyTest : public testing::Test {
protected:
    /// Ends the game that is running, and boots one on the same save.
    void Boot(PlayerOptions options = {}) {
        player.reset();
        options.game.saveDir = _folder.Path();
        player.emplace(options);
    }
    /// See `EnterQuietLobby`: the Sniper is at level 7 with 11 cards, the Commando has 6 and the Tank 3.
    void Enter(int level, int money = 0, const PlayerOptions& options = {}) {
        Boot(options);
        EnterQuietLobby(*player, level, money);
    }

    void Tap(const Button& button) { TapAndSettle(*player, button); }
    void Open(LobbyTab tab) { OpenTab(*player, tab); }

    /// The first in the scene, shown or not.
    template <class T>
    static T& The() {
        return *Ref(FindFirst<T>(true));
    }
    static SaveManager& Save() { return *SaveManager::Instance(); }
    static int Money() { return ResourceManager::Instance()->TotalMoney(); }
    static Soldier& SoldierOf(SoldierType type) { return Use<SoldiersHolder>().Get(type); }

private:
    TemporaryFolder _folder;

protected:
    std::optional<Player> player;
};

} // namespace bw
