/*
 * Picks a merge block by level index, shows its picture on the gate, and offers a video for it
 * when the filled gate is driven through.
 */
#include "run/level_end/layout/LevelEndButtonRvGate.h"

#include "core/ads/AdManager.h"
#include "core/ads/AdPlacement.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "engine/ui/UiImage.h"
#include "run/level_end/MergeTableLink.h"

namespace bw {
namespace {

constexpr int LevelsBetweenGates = 3;
constexpr int LowestButtonLevel = 4;
constexpr int LevelsPerButtonLevel = 6;

} // namespace

void LevelEndButtonRvGate::OnCreate() {
    FillingGate::OnCreate();
    if (LevelManager::Instance()->SelectedVariant == LevelManager::ABVariant::Variant0 &&
        SaveManager::Instance()->LevelIndex() % LevelsBetweenGates != 0) {
        object.SetActive(false);
    }
}

void LevelEndButtonRvGate::OnStart() {
    // Indices 1 to 6 give block level 4, indices 7 to 12 give 5, and from 13 on the cap of 6
    // holds.
    const int steps = (SaveManager::Instance()->LevelIndex() - 1) / LevelsPerButtonLevel;
    _buttonLevel = std::min(LowestButtonLevel + steps, HighestButtonLevel);
    // Block levels count from 1 and the array from 0, hence the - 1.
    _blackImage->sprite = _fillImage.front()->sprite = _buttonSprites.at(_buttonLevel - 1);
}

void LevelEndButtonRvGate::GivePrize() {
    OfferVideo(this, &LevelEndButtonRvGate::GiveButtonRv, AdPlacement::ButtonGate);
}

void LevelEndButtonRvGate::GiveButtonRv() {
    MergeTableLink::OnBlockWon(_buttonLevel);
}

} // namespace bw
