#pragma once

#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/soldiers/SoldiersHolder.h"
#include "engine/publisher/LocalPublisher.h"
#include "support/WorldTest.h"

#include <deque>

namespace bw {

/// A fixture for rules: the real design data, a save file in memory, the persistent managers, and a scene that holds
/// only the managers and what the test builds.
///
///     TEST_F(GateTest, PaysOut) {
///         SetLevel(4);
///         LoadLevel([&](SceneObject& root) { gate = BuildGate(root.AddChild("Gate")); });
///         const int& wins = Count(GameManager::OnGameWin);
///         ...
///         WatchVideo();
///         EXPECT_EQ(Resources().TotalMoney(), 150);
class GameTest : public WorldTest {
protected:
    GameTest();

    /// These two take effect with the next scene load.
    void SetLevel(int level);
    void SetVariant(int variant);

    /// Loads a new scene with the level's managers, then what `build` adds, then a GameManager; all have started.
    void LoadLevel(const Template<>& build = {});
    /// The same with the lobby's managers.
    void LoadLobby(const Template<>& build = {});

    /// Lets the video that is showing play to its end; fails the test when there is none.
    void WatchVideo();

    /// How often the event has been raised since this call.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        int& count = _counts.emplace_back(0);
        event.Subscribe(&owner, [&count] { ++count; });
        return count;
    }

    static SaveManager& Save() { return *SaveManager::Instance(); }
    static ResourceManager& Resources() { return *ResourceManager::Instance(); }
    static Soldier& SoldierOf(SoldierType type) { return Use<SoldiersHolder>().Get(type); }

    LocalPublisher& publisher = LocalPublisher::Provide();

private:
    void LoadScene(const Template<>& build);

    std::deque<int> _counts;
};

} // namespace bw
