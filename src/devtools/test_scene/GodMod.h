#pragma once

#include "core/levels/SceneManagement.h"
#include "core/soldiers/SoldierType.h"

namespace bw {

class Text;

/// The test scene takes the place of the short levels' lobby.
inline constexpr int TestSceneIndex = SceneManagement::MainMenuIndexShortLevel;

/// Prepares the save for playing one soldier's missions: selects the soldier, raises its level and adds merge buttons.
/// It does so every time its scene loads, to whatever save is open.
class GodMod final : public Component {
public:
    static constexpr int GiftedButtons = 500;
    static constexpr int TestLevel = 45;

    SoldierType _testSoldier = SoldierType::Sniper;
    /// Despite its name, shows how many maps the soldier has won.
    Ref<Text> _soldierLevel;

    void ResetScene();

private:
    void OnCreate() override;
};

} // namespace bw
