#pragma once

#include "core/soldiers/SoldierType.h"
#include "engine/scene/Component.h"

namespace bw {

class SoldierItemData;
class Text;
class UiImage;

/// The loot that is offered after a mission, beside the PopUpOffer that asks: a set of gear, soldier cards, merge
/// buttons and money. It is decided once, as the popup first opens and starts, and granted when the video has been
/// watched.
class SoldierTransitionOffer final : public Component {
public:
    /// The save key of the next offer's number, from 1.
    static constexpr const char* AcceptedOfferIndex = "SoldierTransitionOfferIndex";
    static constexpr int CardsPerSoldier = 10;
    static constexpr int PiecesPerSet = 3;

    struct Tile {
        /// Hidden when it has nothing to show.
        Ref<SceneObject> object;
        Ref<UiImage> image;
        Ref<Text> text;
    };

    /// Head, body and legs of each set in turn. Once all have been granted, one is drawn at random.
    std::vector<SoldierItemData*> _gearsToOffer;
    std::array<Tile, PiecesPerSet> _gearTiles;
    std::array<Tile, 2> _cardTiles;
    Ref<UiImage> _buttonImage;
    Ref<Text> _buttonOfferText;
    Ref<Text> _moneyAmountText;

    /// Expects soon the pictures that the loot may show: its own hooks choose it only as the popup first opens. They
    /// are the gear set that is due, the cards of every soldier that may be drawn and the table's merge button.
    void ExpectPictures() const;

private:
    void OnCreate() override;
    // Not when created: the roster and the merge table are only up to date once the scene has started.
    void OnStart() override { SetRewards(); }
    void SetRewards();
    void ChooseGear();
    void ChooseCards();
    void ClaimReward();

    std::vector<SoldierItemData*> _offeredItems;
    std::vector<SoldierType> _selectedSoldiersForCard;
    int _buttonCount = 0;
    int _moneyAmount = 0;
};

} // namespace bw
