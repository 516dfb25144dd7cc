/*
 * Draws a random or due selection of loot, paints it on the tiles and keeps it in members until
 * the PopUpOffer on the same object reports the reward as granted. ClaimReward then pays out what
 * those members hold, so SetRewards has to run before it. The saved offer number links one offer
 * to the next: it selects the gear set and moves on only with a claim.
 */
#include "soldier_modes/framework/gate/SoldierTransitionOffer.h"

#include "core/equipment/SoldierItemData.h"
#include "core/resources/ResourceManager.h"
#include "core/save/SaveManager.h"
#include "core/save/SavedCount.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "core/util/Saturating.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Random.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "run/level_end/MergeTableLink.h"
#include "run/level_end/PopUpOffer.h"

namespace bw {
namespace {

// Each up to but not including its second number.
constexpr Vec2Int ButtonRange{2, 4};
constexpr Vec2Int MoneyRange{1000, 1200};

// Read afresh by the preview, the choice and the claim, so all three agree as long as nothing is
// claimed in between.
int NextOfferNumber() {
    return LoadSavedCount(SoldierTransitionOffer::AcceptedOfferIndex, 1, 1);
}

} // namespace

void SoldierTransitionOffer::OnCreate() {
    object.Require<PopUpOffer>().OnRewardGranted.Subscribe(this, &SoldierTransitionOffer::ClaimReward);
}

void SoldierTransitionOffer::ExpectPictures() const {
    RenderScene& scene = Use<RenderScene>();
    for (const Soldier* soldier : DataTransferObject::Instance()->GetUnlockedSoldiers()) {
        scene.ExpectSoon(soldier->soldierSprite);
    }
    // Past the last set one is drawn at random, which is left to the opening.
    if (const int number = NextOfferNumber(); number <= std::ssize(_gearsToOffer) / PiecesPerSet) {
        for (int i = 0; i < PiecesPerSet; ++i) {
            scene.ExpectSoon(_gearsToOffer.at((number - 1) * PiecesPerSet + i)->ButtonSprite);
        }
    }
    if (const auto table = MergeTableLink::Instance()) {
        scene.ExpectSoon(table->GetCurrentBuyButtonSprite());
    }
}

void SoldierTransitionOffer::SetRewards() {
    ChooseGear();
    ChooseCards();
    _buttonCount = Random::Range(ButtonRange.x, ButtonRange.y);
    if (const auto table = MergeTableLink::Instance()) {
        _buttonImage->sprite = table->GetCurrentBuyButtonSprite();
    }
    _buttonOfferText->SetText("x" + std::to_string(_buttonCount));
    _moneyAmount = Random::Range(MoneyRange.x, MoneyRange.y);
    _moneyAmountText->SetText("x" + std::to_string(_moneyAmount));
}

void SoldierTransitionOffer::ChooseGear() {
    const int sets = static_cast<int>(_gearsToOffer.size()) / PiecesPerSet;
    const int number = NextOfferNumber();
    // With nine pieces there are three sets: offer 3 takes set 2, pieces 6 to 8, while offer 4
    // draws one of sets 0 to 2.
    const int set = number > sets ? Random::Range(0, sets) : number - 1;
    for (int i = 0; i < PiecesPerSet; ++i) {
        SoldierItemData* piece = _offeredItems.emplace_back(_gearsToOffer.at(set * PiecesPerSet + i));
        _gearTiles[i].image->sprite = piece->ButtonSprite;
        _gearTiles[i].text->SetText(piece->ItemName);
    }
}

void SoldierTransitionOffer::ChooseCards() {
    std::vector<Soldier*> unlocked = DataTransferObject::Instance()->GetUnlockedSoldiers();
    for (const Tile& tile : _cardTiles) {
        // Tested again for each tile, because the list shrinks: with one unlocked soldier the
        // first tile shows and the second is hidden.
        tile.object->SetActive(!unlocked.empty());
        if (!unlocked.empty()) {
            Soldier* soldier = Random::Stream().Pick(unlocked);
            // Keeps the same soldier from being drawn for both tiles. Only this local copy of the
            // list gets shorter.
            std::erase(unlocked, soldier);
            _selectedSoldiersForCard.push_back(soldier->soldierType);
            tile.image->sprite = soldier->soldierSprite;
            tile.text->SetText("x" + std::to_string(CardsPerSoldier));
        }
    }
}

void SoldierTransitionOffer::ClaimReward() {
    for (SoldierItemData* piece : _offeredItems) {
        // The gear goes to the last soldier of the roster, whichever soldiers were drawn for the
        // cards.
        piece->UnlockDirect(DataTransferObject::Instance()->soldiers.back()->soldierType);
    }
    SaveManager& save = *SaveManager::Instance();
    save.IncreaseButton(_buttonCount);
    save.IncreaseMoney(_moneyAmount);
    ResourceManager::Instance()->RefreshLoadedMoney();
    for (const SoldierType type : _selectedSoldiersForCard) {
        save.IncreaseSoldierCardAmount(type, CardsPerSoldier);
    }
    // Saved only here, so an offer that is not claimed keeps its number and its set comes up
    // again.
    Use<SaveFile>().Save(AcceptedOfferIndex, SaturatingAdd(NextOfferNumber(), 1));
}

} // namespace bw
