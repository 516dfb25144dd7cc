/*
 * Sets up a pulsing scope button, a text that follows the scoping events and a bobbing arrow on
 * each marked enemy. The base class calls ShowTutorial when the mission starts and TutorialIsDone
 * when it is won. The win ends the pulse and the text, while each arrow stops at its own enemy's
 * death. The tweens loop forever, so each has to be killed explicitly.
 */
#include "soldier_modes/framework/tutorial/ArrowTutorial.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "soldier_modes/framework/aiming/AimingController.h"
#include "soldier_modes/framework/damage/EnemyHealth.h"
#include "soldier_modes/framework/mission/SoldierModeController.h"
#include "soldier_modes/framework/tutorial/SoldierTutorialCanvas.h"

namespace bw {
namespace {

constexpr float ButtonPunch = 0.11F;
constexpr float BeatSeconds = 1;

} // namespace

std::vector<EnemyHealth*> ArrowTutorial::MarkedEnemies() const {
    return object.GetAllInChildren<EnemyHealth>();
}

void ArrowTutorial::ShowTutorial() {
    auto& controller = object.Require<AimingController>();
    _startScopeImage = controller.StartScopeImage->transform;
    TweenPunchScale(*_startScopeImage, Vec3(ButtonPunch), BeatSeconds, 1, 1).SetLoops(LoopForever);

    const Ref<SceneObject> text = SoldierTutorialCanvas::Instance()->ShowTapToAimText().object;
    controller.OnStartScoping.Subscribe(this, [text] { text->SetActive(false); });
    // The scope may close after the outcome, when the text must stay away.
    controller.OnStopScoping.Subscribe(this, [this, text] { text->SetActive(_mission->IsPlaying()); });

    for (EnemyHealth* enemy : MarkedEnemies()) {
        AddArrow(*enemy);
    }
}

void ArrowTutorial::AddArrow(EnemyHealth& enemy) {
    const Bob bob = BobOver(enemy);
    const Ref<SceneObject> arrow = Instantiate(_arrowPrefab, &enemy.transform);
    arrow->transform.SetLocalPosition({0, bob.low, 0});
    // The height is local to the enemy, so the arrow moves along with it. By default it goes from
    // 3 to 5 in one second and back in the next.
    TweenLocalMoveY(arrow->transform, bob.high, BeatSeconds)
        .SetEase(Ease::InQuad)
        .SetLoops(LoopForever, LoopType::Yoyo);
    enemy.OnEnemyDie.Subscribe(arrow.Get(), [arrow] {
        KillTweens(arrow->transform);
        arrow->SetActive(false);
    });
}

void ArrowTutorial::TutorialIsDone() {
    SoldierModTutorial::TutorialIsDone();
    // Still null if the objective is accomplished before ShowTutorial has run.
    if (_startScopeImage) {
        KillTweens(*_startScopeImage);
    }
    SoldierTutorialCanvas::Instance()->HideTapToAimText();
}

} // namespace bw
