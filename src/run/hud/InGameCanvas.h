/*
 * Hands the world position of a collected diamond or money pickup from ResourceManager's events to
 * the label, which starts the icon's flight. The totals don't pass through here; the label listens
 * for those itself.
 */
#pragma once

#include "core/resources/ResourceManager.h"
#include "run/hud/DiamondScoreLabel.h"

namespace bw {

/// Sends an icon to the counters for each pickup.
class InGameCanvas final : public Component {
public:
    Ref<DiamondScoreLabel> _diamondScoreLabel;

private:
    void OnEnable() override {
        Listen(ResourceManager::Instance()->OnDiamondCollect, &InGameCanvas::TaskOnDiamondCollect);
        Listen(ResourceManager::Instance()->OnMoneyCollect, &InGameCanvas::TaskOnMoneyCollect);
    }

    void TaskOnDiamondCollect(Vec3 position) { _diamondScoreLabel->CreateDiamond(position); }
    void TaskOnMoneyCollect(Vec3 position) { _diamondScoreLabel->CreateMoney(position); }
};

} // namespace bw
