#pragma once

#include "engine/scene/Template.h"
#include "meta/shell/ScreenUI.h"
#include "meta/weapons/GridYearMap.h"

namespace bw {

class RectTransform;
class StackLayout;
class WeaponCard;

/// The tab that shows the level-end weapons, era by era, and unlocks the next one for a video. It needs a grid for
/// every era; a weapon whose year lies in none throws GameError.
class WeaponScreenUI final : public ScreenUI {
public:
    std::vector<GridYearMap> gridYearMaps;
    Template<WeaponCard> weaponCardPrefab;
    /// The scrolling column of grids.
    Ref<StackLayout> gridContainerLayoutGroup;

    /// Scrolls to the era of the next weapon.
    void OpenScreen() override;
    void UpdateWeaponCards();
    void TaskOnAdButtonClick();
    void TaskOnRVGranted();
    static int GetYearByIndex(int index);
    GridYearMap& GetGridByYear(int year);

    // The screen's builder fills the grids with these.
    void CreateWeaponCards();
    void ResetGrids();
    void SetGridContainerSize();

private:
    void CopyAges();
    void ScrollToCurrentAge();
    /// The last era that holds a weapon in hand or the next one: where the list rests as it opens.
    const GridYearMap* GridOfNextWeapon() const;
    void ExpectCardsAtRest();

    Ref<RectTransform> currentYearGridRect;
};

} // namespace bw
