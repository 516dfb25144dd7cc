#pragma once

#include "core/pools/RoundRobin.h"
#include "engine/scene/Component.h"

namespace bw {

class Text;

/// The money and diamond counters, and the icons that fly to them. The icons are children of its object and are
/// reused in turn, so in a flood of pickups a new one takes over the oldest.
class DiamondScoreLabel final : public Component {
public:
    struct Counter {
        /// Swells when the amount changes.
        Ref<Transform> root;
        Ref<Text> label;
        /// Where the icons fly to.
        Ref<Transform> movePoint;
        Template<> iconPrefab;
        RoundRobin icons;
    };

    Counter money;
    Counter diamonds;

    /// These two take the pickup's place in the world.
    void CreateDiamond(Vec3 diamondPos);
    void CreateMoney(Vec3 moneyPos);

private:
    void OnEnable() override;
    void OnStart() override;

    void UpdateMoneyCount();
    void UpdateDiamondScore();
};

} // namespace bw
