#pragma once

#include "core/soldiers/SoldierType.h"
#include "meta/soldiers/LockableCard.h"

namespace bw {

class UiShadow;

/// A soldier's card in the picker. It cannot be pressed while the soldier is locked or selected already.
class SoldierSelectCard final : public LockableCard {
public:
    Ref<SceneObject> selectedIcon;
    Ref<UiShadow> selectionOutline;
    Event<Soldier&> OnButtonClick;

    void SetupCard(Soldier& shown, bool isSelected);
    void EnableSelectionHighlight();
    void DisableSelectionHighlight();
    void TaskOnClick();

private:
    void OnEnable() override;
};

} // namespace bw
