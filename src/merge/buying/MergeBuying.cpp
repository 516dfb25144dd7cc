/*
 * Sells blocks for merge buttons and lifts blocks that lag behind the buy level. That level comes
 * from the number of purchases kept by the save system. The sweep replaces each lagging block with
 * one a level higher, claims the new ones for the inventory, leaves them on show for a moment and
 * then hands them over. Its last callback saves the result.
 */
#include "core/data/GameBalance.h"
#include "core/resources/ResourceData.h"
#include "core/save/SaveManager.h"
#include "core/tweens/Entrances.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "merge/board/BlockMovement.h"
#include "merge/board/BulletButton.h"
#include "merge/board/MergeController.h"
#include "merge/board/MergeSaveSystem.h"
#include "merge/board/TutorialEvents.h"
#include "merge/buying/MergeInventory.h"
#include "merge/buying/MergeUI.h"

namespace bw {

// MergeController's purchases, and the sweep that follows a rise of the buy level.
namespace {

constexpr float SweepEffectHeight = 3;
constexpr float SweepShrinkSeconds = 0.15F;
constexpr float SweepGrowSeconds = 0.3F;
constexpr float SweepShowSeconds = 1;
constexpr float TextFadeInSeconds = 0.2F;
constexpr float TextFadeOutSeconds = 0.1F;

} // namespace

int MergeController::CalculateButtonBuyLevel() const {
    const GameBalance& balance = Use<GameBalance>();
    // The division counts full thresholds, and the cap keeps the level within the maximum. With a
    // threshold of 10 and a maximum of 5, 9 purchases give level 1, 10 give level 2, and 40 or
    // more give level 5.
    const int rises = MergeSaveSystem::Instance()->ButtonBuyCount / balance.ButtonUpgradeThreshold;
    return std::min(rises, balance.MaximumButtonUpgradeLevel - 1) + 1;
}

void MergeController::BuyButtonAction() {
    ResourceData& buttons = Use<ResourceData>();
    // The amount is tested first, so no block is made without a button to pay for it, and a full
    // set of slots costs nothing. The level is worked out before the count rises: with a threshold
    // of 10, the tenth purchase still gives level 1.
    if (buttons.ResourceAmount() <= 0 || !BuyBlock(CalculateButtonBuyLevel())) {
        return;
    }
    MergeSaveSystem::Instance()->IncreaseButtonBuyCount();
    buttons.SetResourceAmount(buttons.ResourceAmount() - 1);
    // The block and its price go into one commit. The lesson's board is not saved before Play.
    if (SaveManager::Instance()->GetHasMergeTutorialStatus()) {
        SaveSystemEvents::MergeSavableAction();
    }
    TutorialEvents::OnBuyButton();
}

Routine MergeController::Sweep() {
    const int level = CalculateButtonBuyLevel();
    const Ref<MergeInventory> inventory = object.Require<MergeInventory>();
    inventory->UpgradeInventoryByLevel(level);

    std::vector<Ref<BulletButton>> raised;
    // The list is a copy made before the loop, so blocks created and removed on the way do not
    // disturb it, and no block is raised twice. With a buy level of 3, a block of level 1 becomes
    // 2, not 3.
    for (BulletButton* block : GetAllButtons()) {
        if (block->Level < level) {
            inventory->Claim(*raised.emplace_back(RaiseBlock(*block)));
        }
    }
    if (raised.empty()) {
        co_return;
    }
    OnTableOrderChanged();

    _mergeUI->DisableButtons();
    co_await Seconds(SweepShowSeconds);
    inventory->AddItemsFromTable(
        raised, [this] { ShowUpgradedText(); }, [this] { FinishSweep(); });
    _mergeUI->EnableButtons();
}

BulletButton& MergeController::RaiseBlock(BulletButton& block) {
    BlockMovement::Of(block).LeaveBoard();
    TweenScale(block.transform, 0.0F, SweepShrinkSeconds).SetEase(Ease::InBack);
    // The old block outlives this call by the length of its shrink, so its level and position can
    // still be read below.
    Destroy(block.object, SweepShrinkSeconds);

    BulletButton& next = CreateButton(block.Level + 1);
    next.transform.SetPosition(block.transform.Position());
    // The new block waits for the old one to shrink: it grows from 0.15 to 0.45 seconds, well
    // within the second that the sweep waits.
    GrowIn(next.transform, SweepGrowSeconds).SetDelay(SweepShrinkSeconds);
    Instantiate(_upgradedButtonParticle, next.transform.Position() + Axis::Up * SweepEffectHeight).Play();
    return next;
}

void MergeController::ShowUpgradedText() {
    _mergeAreaUpgradedText->object.SetActive(true);
    _mergeAreaUpgradedText->SetAlpha(0);
    TweenFade(*_mergeAreaUpgradedText, 1, TextFadeInSeconds);
}

void MergeController::FinishSweep() {
    TweenFade(*_mergeAreaUpgradedText, 0, TextFadeOutSeconds).OnComplete(this, [this] {
        // Switching the text off any earlier would cut the fade short.
        _mergeAreaUpgradedText->object.SetActive(false);
    });
    SaveSystemEvents::MergeSavableAction();
}

} // namespace bw
