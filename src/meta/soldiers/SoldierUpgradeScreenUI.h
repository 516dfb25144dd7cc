#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"

namespace bw {

class BottomMenuUI;
class Button;
class LevelUpEffect;
class RectTransform;
class SoldierInventoryUI;
class Text;
class UiImage;

/// The overlay for one soldier: its model, its stats and upgrade button, and its two inventories. It borrows the
/// lobby's model of the soldier, which the stand takes back when the tab bar is revealed.
class SoldierUpgradeScreenUI final : public Component {
public:
    Ref<UiImage> bgShadowImage;
    Ref<Text> soldierLvlLabel;
    Ref<Text> soldierNameLabel;
    Ref<Text> itemStatNameLabel;
    Ref<Text> soldierAttackLabel;
    /// Shows the card progress.
    Ref<Text> soldierHealthLabel;
    Ref<RectTransform> selfRectTransform;
    /// Slides aside for an inventory; the model stands at `modelSpot` inside it.
    Ref<RectTransform> soldierPosition;
    Ref<Transform> modelSpot;
    Ref<SceneObject> statsContainer;
    Ref<Button> upgradeButton;
    Ref<Button> exitButton;
    Ref<Button> weaponInventoryButton;
    Ref<Button> gearInventoryButton;
    Ref<SoldierInventoryUI> soldierInventoryUi;
    Ref<Button> inventoryExitButton;
    Ref<BottomMenuUI> bottomMenu;
    Ref<SceneObject> moneySprite;
    Ref<Text> upgradeAmountLabel;
    Ref<Text> needCardLabel;
    /// These two are shown while the money is short.
    Ref<SceneObject> adIcon;
    Ref<SceneObject> fadeEffect;
    Ref<LevelUpEffect> levelUpEffect;

    Soldier* currentSoldier = nullptr;
    Ref<Transform> currentSoldierTransform;

    /// With `refreshPage` only the texts change. An inventory opened from here closes the whole screen with it.
    void OpenScreen(Soldier& soldier, bool refreshPage, bool openWeaponInventory, bool openGearInventory);
    void SetUpgradeButton();
    void OpenWeaponInventory() { OpenInventory(true); }
    void OpenGearInventory();
    void CloseInventory();
    void CloseScreen();
    void TaskOnUpgradeButtonClick();
    /// Upgrades the soldier once the money is paid.
    void TaskOnRVGranted();

private:
    void OnEnable() override;
    void SlideIn();
    void ShowStats();
    void OpenInventory(bool isWeaponInventory);
    void PutInventoryAway();
    Vec2 HiddenPosition() const;

    bool inventoryExitAll = false;
};

} // namespace bw
