/*
 * Sets up a run with a formation of full width and given length on a level strewn with triggers.
 * Enter puts its own level in place of the tutorial level, starts it with the finger down, grows
 * the formation and weaves until things settle. Weave can then be called on, frame by frame, while
 * something is measured.
 */
#include "support/FullFormation.h"

#include "content/run/Level.h"
#include "content/run/LevelLayout.h"
#include "core/levels/LevelOrder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "run/formation/SnakeController.h"

namespace bw::FullFormation {
namespace {

constexpr float TriggerGap = 6.4F;
/// Until the growing bullets and the camera's lens have come to rest.
constexpr int SettlingFrames = 300;

void BuildStrewnLevel(SceneObject& root) {
    BuildLevel(root, LevelLayout(ParseData("preset = 6\nfinish = { z = 1100 }")));
    for (int i = 0; i < TriggerCount; ++i) {
        root.AddChild("Trigger", TriggerCenter(i)).Add<BoxCollider>(TriggerSize).SetTrigger(true);
    }
}

} // namespace

Vec3 TriggerCenter(int index) {
    // Steps of 5 modulo 13 scatter the triggers over the 13 whole positions from -6 to 6 before
    // any repeats: -6, -1, 4, -4 and so on. The last of 150 stands at z = 960, short of the finish
    // at 1100.
    return {index * 5 % 13 - 6, TriggerSize.y / 2, TriggerGap * static_cast<float>(index + 1)};
}

void Enter(Player& player, int length) {
    // This has to precede EnterLevel, which would otherwise load the usual level.
    Use<Scenes>().RegisterTemplate(Use<LevelOrder>().tutorialLevelAddresses.front(), BuildStrewnLevel);
    EnterLevel(player, 1);
    player.Press(Screen::Size() / 2.0F);

    SnakeController& snake = *SnakeController::Instance();
    // Width comes first, because the length is added as a number of soldiers for all columns at
    // once: with a length of 1 nothing is added.
    snake.IncreaseWidth(SnakeController::MaxAllowedWidth - snake.GetHeadCount());
    snake.IncreaseLength(SnakeController::MaxAllowedWidth * (length - 1), false);
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        Weave(player);
    }
}

void Weave(Player& player) {
    const auto swing = static_cast<float>(std::sin(4 * player.Seconds()));
    player.MoveTo(Screen::Size() * Vec2(0.5F + 0.03F * swing, 0.5F));
}

} // namespace bw::FullFormation
