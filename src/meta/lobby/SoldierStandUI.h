#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

class Button;
class CardIndicatorUI;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class SelectionScreen;
class SoldierUpgradeScreenUI;
class Text;

/// The stand on the main screen: a soldier's model with its stars, level and card bar. A tap opens the picker.
class SoldierStandUI final : public Component {
public:
    Ref<Transform> soldierPosition;
    std::vector<Ref<MeshRenderer>> starsMeshRenderer;
    MaterialPtr starActiveMat;
    MaterialPtr starInactiveMat;
    Ref<Button> button;
    Ref<SelectionScreen> selectionScreen;
    Ref<RectTransform> selectionArrow;
    /// Shown while the stand is empty.
    Ref<SceneObject> plusIcon;
    Ref<ParticleSystem> selectParticle;
    /// The name plate and the buttons, which make way for the picker.
    Ref<SceneObject> controls;
    Ref<CardIndicatorUI> cardIndicator;
    Ref<Text> soldierNameLabel;
    Ref<Text> soldierLvlLabel;
    Ref<ParticleSystem> levelUpParticle;
    Ref<Button> gunsButton;
    Ref<Button> gearsButton;
    Ref<SoldierUpgradeScreenUI> soldierUpgradeScreenUi;
    Soldier* currentSoldier = nullptr;

    void UpdateStandBySoldier(Soldier& soldier, bool updateCard, bool isLevelUp);
    void AlignButtonPosition();
    void EnableSelectionArrow();
    void DisableSelectionArrow();
    void TaskOnClick();
    void TaskOnGunsButtonClick();
    void TaskOnGearsButtonClick();

private:
    void OnEnable() override;

    Ref<Transform> currentSoldierTransform;
    Tween selectionArrowTween;
};

} // namespace bw
