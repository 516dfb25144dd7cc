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
#include "meta/weapons/WeaponCard.h"
#include "meta/weapons/WeaponUpgradeCard.h"

#include <ranges>

namespace bw {
namespace {

bool IsUnlocked(int year) {
    return year <= SaveManager::Instance()->CurrentWeaponYear();
}

bool IsNext(int year) {
    return !IsUnlocked(year) && IsUnlocked(year - Use<GameBalance>().YearsBetweenWeapons);
}

} // namespace

void WeaponScreenUI::OpenScreen() {
    UpdateWeaponCards();
    ScreenUI::OpenScreen();
    ScrollToCurrentAge();
}

void WeaponScreenUI::UpdateWeaponCards() {
    CopyAges();
    for (const GridYearMap& grid : gridYearMaps) {
        for (WeaponCard* card : grid.weaponCards) {
            const int year = card->weaponYear;
            if (IsUnlocked(year) || IsNext(year)) {
                currentYearGridRect = grid.gridTransform;
            }
            card->UpdateCard(IsUnlocked(year), IsNext(year), [this] { TaskOnAdButtonClick(); });
        }
        grid.SetUnlockText();
    }
}

void WeaponScreenUI::TaskOnAdButtonClick() {
    OfferVideo(this, &WeaponScreenUI::TaskOnRVGranted, AdPlacement::LevelEndWeaponUnlock);
}

void WeaponScreenUI::TaskOnRVGranted() {
    LevelEndData data = SaveManager::Instance()->LevelEndData();
    data.BulletYear = SaturatingAdd(data.BulletYear, Use<GameBalance>().YearsBetweenWeapons);
    SaveManager::Instance()->SetNewLevelEndData(data, true);
    SoundManager::Instance()->PlayStarSuccessSound();
    UpdateWeaponCards();
    // One of them shows the year.
    for (WeaponUpgradeCard* card : object.GetAllInChildren<WeaponUpgradeCard>()) {
        card->UpdateStatText();
    }
}

int WeaponScreenUI::GetYearByIndex(int index) {
    return Use<GameBalance>().StartYear + Use<GameBalance>().YearsBetweenWeapons * index;
}

GridYearMap& WeaponScreenUI::GetGridByYear(int year) {
    const auto found = std::ranges::find_if(
        gridYearMaps, [year](const GridYearMap& grid) { return grid.startYear <= year && year <= grid.endYear; });
    if (found == gridYearMaps.end()) {
        throw GameError("No grid found by given year");
    }
    return *found;
}

void WeaponScreenUI::CreateWeaponCards() {
    ResetGrids();
    CopyAges();
    // Found by hand, since a saved year may lie beyond every era.
    const int currentYear = SaveManager::Instance()->CurrentWeaponYear();
    const auto resting = std::ranges::find_if(gridYearMaps, [currentYear](const GridYearMap& grid) {
        return grid.startYear <= currentYear && currentYear <= grid.endYear;
    });
    const GridYearMap* restingGrid = resting != gridYearMaps.end() ? &*resting : nullptr;
    std::vector<SpritePtr> restingPictures;
    for (int index = 0; const SpritePtr& sprite : WeaponTransferObject::Instance()->LevelEndWeaponSprites) {
        const int year = GetYearByIndex(index);
        GridYearMap& grid = GetGridByYear(year);
        if (&grid == restingGrid) {
            restingPictures.push_back(sprite);
        }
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
    SetGridContainerSize();
    // The list rests at the era of the gun in hand, so its cards are the ones to render ahead first, from the top.
    for (const SpritePtr& sprite : std::views::reverse(restingPictures)) {
        Use<RenderScene>().Expect(sprite);
    }
}

void WeaponScreenUI::ResetGrids() {
    for (GridYearMap& grid : gridYearMaps) {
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
        GridYearMap& grid = gridYearMaps.at(index++);
        grid.startYear = age.startYear;
        grid.endYear = age.endYear;
        grid.ageName = age.ageName;
    }
}

void WeaponScreenUI::ScrollToCurrentAge() {
    RectTransform& container = gridContainerLayoutGroup->rect;
    const float viewHeight = container.object.Parent()->Require<RectTransform>().Size().y;
    const float furthest = std::max(container.Size().y - viewHeight, 0.0F);
    container.SetAnchoredY(std::min(std::abs(currentYearGridRect->AnchoredPosition().y), furthest));
}

} // namespace bw
