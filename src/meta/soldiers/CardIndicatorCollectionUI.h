#pragma once

#include "core/soldiers/SoldierType.h"
#include "meta/soldiers/CardBar.h"

namespace bw {

class CollectionScreenUI;
class ParticleSystem;

/// The card bar under a card of the collection.
class CardIndicatorCollectionUI final : public CardBar {
public:
    Ref<SceneObject> lockedText;
    Ref<CollectionScreenUI> collectionScreen;
    Ref<ParticleSystem> upgradeParticle;
    Ref<Transform> soldierCardContainer;

    void SetupIndicator(Soldier& soldier) override;

private:
    void ShowPrice(bool isAffordable) override;
    void ShowUpgraded() override;
};

} // namespace bw
