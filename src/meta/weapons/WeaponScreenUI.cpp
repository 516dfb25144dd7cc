/*
 * Builds the weapon cards into their era grids and keeps them in step with the saved weapon year.
 * CreateWeaponCards makes the cards, sizes the grids and announces the sprites that will be seen
 * first; OpenScreen later only refreshes and scrolls. A tap on the next weapon offers a video,
 * whose reward moves the saved year on by one step and refreshes the cards. Lock states are worked
 * out afresh from SaveManager at each refresh, so a change to the year must be saved first.
 */
#include "meta/weapons/WeaponScreenUI.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/data/GameBalance.h"
#include "core/data/WeaponTransferObject.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveRecords.h"
#include "core/sound/SoundManager.h"
#include "core/util/Saturating.h"
#include "engine/Errors.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/UiImage.h"
#include "meta/weapons/WeaponCard.h"
#include "meta/weapons/WeaponUpgradeCard.h"

#include <ranges>

namespace bw {
namespace {

bool IsUnlocked(int year) {
    return year <= SaveManager::Instance()->CurrentWeaponYear();
}

// True for the first card year above the saved one. With a step of 10 and a saved year of 1900,
// 1910 is next, while 1920 is not, because 1910 is still locked. It also holds if the saved year
// lies between two cards: 1905 makes 1910 next.
bool IsNext(int year) {
    return !IsUnlocked(year) && IsUnlocked(year - Use<GameBalance>().YearsBetweenWeapons);
}

} // namespace

// The refresh comes first because it chooses the grid that the scroll then moves to.
void WeaponScreenUI::OpenScreen() {
    UpdateWeaponCards();
    ScreenUI::OpenScreen();
    ScrollToCurrentAge();
}

void WeaponScreenUI::UpdateWeaponCards() {
    CopyAges();
    // When no grid qualifies, the previous resting place is kept.
    if (const GridYearMap* grid = GridOfNextWeapon()) {
        currentYearGridRect = grid->gridTransform;
    }
    for (const GridYearMap& grid : gridYearMaps) {
        for (WeaponCard* card : grid.weaponCards) {
            const int year = card->weaponYear;
            card->UpdateCard(IsUnlocked(year), IsNext(year), [this] { TaskOnAdButtonClick(); });
        }
        grid.SetUnlockText();
    }
}

// There is no early exit: a later match replaces an earlier one, so the last qualifying grid wins.
// Null means that no card is unlocked or next.
const GridYearMap* WeaponScreenUI::GridOfNextWeapon() const {
    const GridYearMap* found = nullptr;
    for (const GridYearMap& grid : gridYearMaps) {
        if (std::ranges::any_of(grid.weaponCards, [](const WeaponCard* card) {
                return IsUnlocked(card->weaponYear) || IsNext(card->weaponYear);
            })) {
            found = &grid;
        }
    }
    return found;
}

void WeaponScreenUI::TaskOnAdButtonClick() {
    OfferVideo(this, &WeaponScreenUI::TaskOnRVGranted, AdPlacement::LevelEndWeaponUnlock);
}

void WeaponScreenUI::TaskOnRVGranted() {
    LevelEndData data = SaveManager::Instance()->LevelEndData();
    // Saturating, so a year near the integer limit stays at the limit instead of overflowing.
    data.BulletYear = SaturatingAdd(data.BulletYear, Use<GameBalance>().YearsBetweenWeapons);
    SaveManager::Instance()->SetNewLevelEndData(data, true);
    SoundManager::Instance()->PlayStarSuccessSound();
    UpdateWeaponCards();
    // One of them shows the year.
    for (WeaponUpgradeCard* card : object.GetAllInChildren<WeaponUpgradeCard>()) {
        card->UpdateStatText();
    }
}

// Index 0 is the start year itself; with a start of 1900 and a step of 10, index 3 gives 1930.
int WeaponScreenUI::GetYearByIndex(int index) {
    return Use<GameBalance>().StartYear + Use<GameBalance>().YearsBetweenWeapons * index;
}

// Both ends of an era belong to it. Should two eras share a year, the earlier grid in the list
// takes it.
GridYearMap& WeaponScreenUI::GetGridByYear(int year) {
    const auto found = std::ranges::find_if(
        gridYearMaps, [year](const GridYearMap& grid) { return grid.startYear <= year && year <= grid.endYear; });
    if (found == gridYearMaps.end()) {
        throw GameError("No grid found by given year");
    }
    return *found;
}

void WeaponScreenUI::CreateWeaponCards() {
    // Old cards go first, so building again does not double them. The ages must be copied before
    // the loop, since GetGridByYear searches by their years.
    ResetGrids();
    CopyAges();
    for (int index = 0; const SpritePtr& sprite : WeaponTransferObject::Instance()->LevelEndWeaponSprites) {
        const int year = GetYearByIndex(index);
        GridYearMap& grid = GetGridByYear(year);
        WeaponCard& card = Instantiate(weaponCardPrefab, &grid.gridTransform->transform);
        // Taken from the card's year, which is small: a saved year near the integer limit cannot overflow here.
        card.Setup(sprite, year, index++, IsUnlocked(year),
                   year - Use<GameBalance>().YearsBetweenWeapons == SaveManager::Instance()->CurrentWeaponYear());
        grid.weaponCards.emplace_back(card);
    }
    for (const GridYearMap& grid : gridYearMaps) {
        grid.AdjustGridSize();
        grid.SetUnlockText();
    }
    // Runs after the grids have their heights, and before ExpectCardsAtRest, which measures where
    // the cards lie on the screen.
    SetGridContainerSize();
    ExpectCardsAtRest();
}

void WeaponScreenUI::ExpectCardsAtRest() {
    const GridYearMap* resting = GridOfNextWeapon();
    if (!resting) {
        return;
    }
    // The list opens at rest there, so the cards it shows then are the ones to render ahead first, from the top: those
    // of that era and, on a tall screen, the first of the next era's under them.
    currentYearGridRect = resting->gridTransform;
    ScrollToCurrentAge();
    const Rect view = gridContainerLayoutGroup->object.Parent()->Require<RectTransform>().ScreenRect();
    std::vector<SpritePtr> inView;
    for (const GridYearMap& grid : gridYearMaps) {
        for (const WeaponCard* card : grid.weaponCards) {
            // Both rectangles are in screen space. The comparison is strict, so a card that only
            // touches the edge of the view is left out.
            if (const Rect area = card->weaponImage->rect.ScreenRect();
                area.min.y < view.max.y && view.min.y < area.max.y) {
                inView.push_back(card->weaponImage->sprite);
            }
        }
    }
    for (const SpritePtr& sprite : std::views::reverse(inView)) {
        Use<RenderScene>().Expect(sprite);
    }
}

void WeaponScreenUI::ResetGrids() {
    for (GridYearMap& grid : gridYearMaps) {
        // The exchange empties the grid's list before its cards are destroyed, so the grid keeps
        // no references to them.
        for (const WeaponCard* card : std::exchange(grid.weaponCards, {})) {
            card->object.SetActive(false);
            Destroy(card->object);
        }
    }
}

void WeaponScreenUI::SetGridContainerSize() {
    if (gridContainerLayoutGroup) {
        gridContainerLayoutGroup->fitToContent = true;
        gridContainerLayoutGroup->Rebuild();
    }
}

void WeaponScreenUI::CopyAges() {
    for (std::size_t index = 0; const WeaponAge& age : WeaponTransferObject::Instance()->WeaponAges) {
        // Ages and grids are paired by position. More ages than grids makes at() throw; surplus
        // grids keep the values they had.
        GridYearMap& grid = gridYearMaps.at(index++);
        grid.startYear = age.startYear;
        grid.endYear = age.endYear;
        grid.ageName = age.ageName;
    }
}

void WeaponScreenUI::ScrollToCurrentAge() {
    RectTransform& container = gridContainerLayoutGroup->rect;
    const float viewHeight = container.object.Parent()->Require<RectTransform>().Size().y;
    // Keeps the list from scrolling past its end: a 3000 high column in a 1200 high view stops at
    // 1800, even for a grid at 2500. A column shorter than the view stays at 0.
    const float furthest = std::max(container.Size().y - viewHeight, 0.0F);
    container.SetAnchoredY(std::min(std::abs(currentYearGridRect->AnchoredPosition().y), furthest));
}

} // namespace bw
