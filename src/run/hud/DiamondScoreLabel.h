#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

#include <deque>

namespace bw {

class RectTransform;
class Text;

/// The money and diamond counters, and the icons that fly to them. Each diamond sends a new icon, which stays with
/// the scene; the money icons are a pool of 60, reused in turn, so in a flood of pickups a new one takes over the
/// oldest.
class DiamondScoreLabel final : public Component {
public:
    /// Where the icons fly to.
    Ref<Transform> _diamondMovePoint;
    Ref<Transform> _moneyMovePoint;
    Ref<Text> _diamondCountLabel;
    Ref<Text> _moneyCountLabel;
    Template<> _diamondUIPrefab;
    Template<> _moneyUIPrefab;
    /// The counters. The money one swells when the amount changes.
    Ref<Transform> _diamondParent;
    Ref<Transform> _moneyParent;
    Ref<Transform> _moneySpawnParent;

    /// These two take the pickup's place in the world.
    void CreateDiamond(Vec3 diamondPos);
    void CreateMoney(Vec3 moneyPos);
    void UpdateMoneyCount();
    /// The diamond counter follows the total, as the money counter does.
    void UpdateDiamondScore();
    void UpdateDiamondScore(Vec3 diamondPos);
    void CreateMoneyPool();
    /// The next money icon, switched on; it stops the flight that it was on.
    RectTransform& GetMoneyFromPool();
    Routine MoveMoney(Ref<RectTransform> icon);

private:
    struct PooledIcon {
        Ref<RectTransform> icon;
        RoutineHandle flight;
    };

    void OnEnable() override;
    void OnStart() override;

    /// Puts an icon over the pickup's place on the screen.
    static void PlaceOver(Transform& icon, Vec3 pickup);

    std::deque<PooledIcon> _moneyObjPool;
    Tween _punchScaleTween;
};

} // namespace bw
