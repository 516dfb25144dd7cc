#pragma once

#include "engine/scene/Singleton.h"

namespace bw {

class Camera;
class EnemyHealth;
class Text;

/// The overlay that all the missions' tutorials draw on. There is one in the level scene.
class SoldierTutorialCanvas final : public Singleton<SoldierTutorialCanvas> {
public:
    /// One for each enemy that can be marked.
    std::vector<Ref<Transform>> _targetIcons;
    /// The hand that shows dragging, and the words beside it.
    Ref<SceneObject> _eternityHand;
    Ref<Transform> _eternityInfo;
    Ref<Text> _tapToAimText;

    /// The hand shows whenever no finger is down.
    void StartEternityHand();
    void StopEternityHand();
    /// Marks each enemy until it dies, whenever a ray on `enemyLayer` through its icon meets a limb.
    void SetTargetIconPositionFromWorld(const std::vector<EnemyHealth*>& enemyHealths, LayerMask enemyLayer);
    Text& ShowTapToAimText();
    void HideTapToAimText();
    void SetHandPositionFromWorld(Vec3 /*position*/) {}
    void HideAll();

private:
    void OnCreate() override;
    Routine EternitySequence();
    Routine FollowEnemy(Ref<Transform> icon, Ref<EnemyHealth> enemy, LayerMask enemyLayer);

    RoutineHandle _eternitySequence;
    Ref<Camera> _mainCam;
};

} // namespace bw
