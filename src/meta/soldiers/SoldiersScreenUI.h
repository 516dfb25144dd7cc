#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Template.h"
#include "meta/shell/ScreenUI.h"

namespace bw {

class BigCard;
class Button;
class MiniCard;
class RectTransform;
class SoldierUpgradeScreenUI;
class Text;

/// The tab that lists the roster as mini cards. A card is replaced by one of the next template when its soldier earns
/// a star; a star count without a template throws GameError.
class SoldiersScreenUI final : public ScreenUI {
public:
    struct StarToMiniCard {
        int star = 0;
        Template<MiniCard> miniCard;
    };
    struct StarToBigCard {
        int star = 0;
        Template<BigCard> bigCard;
    };

    std::vector<StarToMiniCard> starToMiniCardMap;
    std::vector<StarToBigCard> starToBigCardMap;
    Ref<RectTransform> cardsGrid;
    Ref<RectTransform> bigCardPanel;
    Ref<SoldierUpgradeScreenUI> soldierUpgradeScreenUi;
    Ref<Button> backButton;
    Ref<Text> unlockedSoldierCountLabel;

    void OpenScreen() override;
    /// Also sorts the registry's soldiers by their unlock levels, for good.
    void CreateSoldierCards();
    void SetUnlockedSoldierText();
    void UpdateMiniCard(MiniCard& card, bool useUpgradeEffect);
    void UpdateBigCard(BigCard& card, bool useUpgradeEffect);
    void RefreshCards();
    /// Opens the soldier's upgrade screen.
    void OpenBigCard(Soldier& soldier);
    void CloseBigCardPanel();
    bool IsUpgradeAvailable() const;

    MiniCard& GetMiniCardByIndex(int index) const;
    const Template<MiniCard>& GetMiniCardPrefabByStar(int star) const;
    const Template<BigCard>& GetBigCardPrefabByStar(int star) const;

private:
    void OnStart() override;
    MiniCard& CreateMiniCard(Soldier& soldier);

    std::vector<Ref<MiniCard>> miniCards;
};

} // namespace bw
