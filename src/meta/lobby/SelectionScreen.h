#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"

namespace bw {

class BottomMenuUI;
class RectTransform;
class ResourceScreenUI;
class SoldierSelectCard;
class SoldierStandUI;

/// The soldier picker, which slides up over the tab bar. A pick shows on the stand at once, and is saved when the
/// picker closes. It needs a card for every soldier.
class SelectionScreen final : public Component {
public:
    Ref<BottomMenuUI> bottomMenu;
    Ref<ResourceScreenUI> resourceScreen;
    Ref<RectTransform> selfRectTransform;
    std::vector<Ref<SoldierSelectCard>> soldierCards;

    void OpenScreen(SoldierStandUI& stand);
    void CloseScreen();
    void SetCards();
    void HighlightSelection(const SoldierStandUI& stand);
    void DisableHighlightSelection(const SoldierStandUI& stand);
    void TaskOnSelectionButtonClick(Soldier& soldier);
    bool IsSoldierSelected(const Soldier& soldier) const;

private:
    void OnEnable() override;

    Ref<SoldierStandUI> selectedSoldierStand;
    std::vector<SoldierType> selectedSoldiers;
};

} // namespace bw
