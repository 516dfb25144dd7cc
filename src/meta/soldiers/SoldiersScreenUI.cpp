/*
 * Keeps one mini card for each soldier in the registry and redraws them whenever the tab opens.
 * OnStart builds the cards in unlock order. A card whose soldier has since gained a star is
 * swapped for a new one from the matching template; otherwise it is set up again in place. Big
 * cards follow the same rule and then refresh the mini cards, while a request to open one leads to
 * the upgrade screen.
 */
#include "meta/soldiers/SoldiersScreenUI.h"

#include "core/soldiers/DataTransferObject.h"
#include "core/soldiers/Soldier.h"
#include "engine/Errors.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/soldiers/BigCard.h"
#include "meta/soldiers/MiniCard.h"
#include "meta/soldiers/RankCard.h"
#include "meta/soldiers/SoldierUpgrade.h"
#include "meta/soldiers/SoldierUpgradeScreenUI.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr float PromotionPunch = 0.1F;
constexpr float PromotionSeconds = 0.3F;

template <class Entry>
const Entry& EntryForStar(const std::vector<Entry>& map, int star, std::string_view kind) {
    // The first entry with the star count wins. The reference returned points into the given list,
    // so that list must outlive its use.
    const auto found = std::ranges::find(map, star, &Entry::star);
    if (found == map.end()) {
        throw GameError(fmt::format("{} by given star amount: '{}' not found", kind, star));
    }
    return *found;
}

bool IsOutranked(const RankCard& card) {
    // A card with 2 stars is outranked once its soldier has 3; equal counts keep the card.
    return card.star < card.soldier->GetSoldierStar();
}

void Replace(RankCard& old, RankCard& promoted, bool useUpgradeEffect) {
    // Taking over the old card's place among its siblings keeps the order of the grid; a new card
    // would otherwise stay where it was added.
    promoted.transform.SetSiblingIndex(old.transform.SiblingIndex());
    TweenPunchScale(promoted.transform, Vec3(PromotionPunch), PromotionSeconds, 1);
    if (useUpgradeEffect) {
        promoted.PlayStarUpgradeEffects();
    }
    old.object.SetActive(false);
    Destroy(old.object);
}

} // namespace

void SoldiersScreenUI::OpenScreen() {
    // The upgrade screen and chests change levels and cards behind this screen's back.
    RefreshCards();
    ScreenUI::OpenScreen();
}

void SoldiersScreenUI::CreateSoldierCards() {
    std::vector<Soldier*>& soldiers = DataTransferObject::Instance()->soldiers;
    soldiers = SoldiersByUnlockLevel();
    for (Soldier* soldier : soldiers) {
        // Cards are appended in the order of the sorted registry, so an index means the same
        // soldier in both lists as long as this runs only once.
        miniCards.emplace_back(CreateMiniCard(*soldier));
    }
}

void SoldiersScreenUI::SetUnlockedSoldierText() {
    unlockedSoldierCountLabel->SetText(UnlockedSoldierCount());
}

void SoldiersScreenUI::UpdateMiniCard(MiniCard& card, bool useUpgradeEffect) {
    if (IsOutranked(card)) {
        MiniCard& promoted = CreateMiniCard(*card.soldier);
        // The entry is overwritten where it stands, before the old card is destroyed. This keeps
        // the indices and lets RefreshCards go on looping over the list, which neither grows nor
        // shrinks.
        std::ranges::replace(miniCards, &card, Ref(promoted), &Ref<MiniCard>::Get);
        Replace(card, promoted, useUpgradeEffect);
        return;
    }
    if (useUpgradeEffect) {
        card.PlayUpgradeEffects();
    }
    card.Setup(*card.soldier, *this);
}

void SoldiersScreenUI::UpdateBigCard(BigCard& card, bool useUpgradeEffect) {
    Soldier& soldier = *card.soldier;
    if (IsOutranked(card)) {
        BigCard& promoted = Instantiate(GetBigCardPrefabByStar(soldier.GetSoldierStar()), &bigCardPanel->transform);
        promoted.Setup(soldier, this, false);
        Replace(card, promoted, useUpgradeEffect);
    } else {
        if (useUpgradeEffect) {
            card.PlayUpgradeEffects();
        }
        card.Setup(soldier, this, false);
    }
    // The same soldier's mini card shows the same progress, and the upgrade may have changed what
    // others can do, so all are redrawn.
    RefreshCards();
}

void SoldiersScreenUI::RefreshCards() {
    for (MiniCard* card : miniCards) {
        UpdateMiniCard(*card, false);
    }
}

void SoldiersScreenUI::OpenBigCard(Soldier& soldier) {
    soldierUpgradeScreenUi->OpenScreen(soldier, false, false, false);
}

void SoldiersScreenUI::CloseBigCardPanel() {
    bigCardPanel->object.SetActive(false);
    if (const auto* card = bigCardPanel->object.GetInChildren<BigCard>()) {
        Destroy(card->object);
    }
}

bool SoldiersScreenUI::IsUpgradeAvailable() const {
    // This reads the flag that each card holds rather than working it out again, so it is as fresh
    // as the cards are. Without cards the answer is false.
    return std::ranges::any_of(miniCards, [](const MiniCard* card) { return card->isUpgradeAvailable; });
}

MiniCard& SoldiersScreenUI::GetMiniCardByIndex(int index) const {
    // An index out of range throws std::out_of_range. A negative one does too, since the cast
    // makes it a huge number.
    return *miniCards.at(static_cast<std::size_t>(index));
}

const Template<MiniCard>& SoldiersScreenUI::GetMiniCardPrefabByStar(int star) const {
    return EntryForStar(starToMiniCardMap, star, "MiniCard").miniCard;
}

const Template<BigCard>& SoldiersScreenUI::GetBigCardPrefabByStar(int star) const {
    return EntryForStar(starToBigCardMap, star, "BigCard").bigCard;
}

void SoldiersScreenUI::OnStart() {
    SetUnlockedSoldierText();
    CreateSoldierCards();
}

MiniCard& SoldiersScreenUI::CreateMiniCard(Soldier& soldier) {
    MiniCard& card = Instantiate(GetMiniCardPrefabByStar(soldier.GetSoldierStar()), &cardsGrid->transform);
    card.Setup(soldier, *this);
    return card;
}

} // namespace bw
