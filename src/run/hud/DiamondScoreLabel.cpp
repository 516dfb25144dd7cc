#include "run/hud/DiamondScoreLabel.h"

#include "core/environment/CameraManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace bw {
namespace {

using Counter = DiamondScoreLabel::Counter;

constexpr int IconsPerCounter = 60;
constexpr float Rise = 400;
constexpr float RiseSeconds = 0.33F;
constexpr float MoneyHomingSeconds = 0.25F;
constexpr float DiamondHomingSeconds = 0.33F;
constexpr float Punch = 0.2F;
constexpr float PunchSeconds = 0.3F;

void SendIcon(Counter& counter, Vec3 pickup, float homingSeconds, Ease ease) {
    SceneObject* icon = counter.icons.Next();
    if (!icon) {
        return;
    }
    Transform& flier = icon->transform;
    KillTweens(flier);
    flier.SetPosition(CameraManager::Instance()->OnScreen(pickup));
    Sequence(flier)
        .Append(TweenLocalMoveY(flier, flier.LocalPosition().y + Rise, RiseSeconds).SetEase(ease))
        .Append(TweenMove(flier, counter.movePoint->Position(), homingSeconds).SetEase(ease))
        .AppendCallback([icon] { icon->SetActive(false); });
}

void ShowChange(const Counter& counter, int total) {
    counter.label->SetNumber(total);
    TweenPunchScale(*counter.root, Vec3(Punch), PunchSeconds);
}

} // namespace

void DiamondScoreLabel::OnEnable() {
    ResourceManager& resources = *ResourceManager::Instance();
    Listen(resources.OnMoneyValueChanged, &DiamondScoreLabel::UpdateMoneyCount);
    Listen(resources.OnDiamondValueChanged, &DiamondScoreLabel::UpdateDiamondScore);
    Listen(resources.OnDiamondCollect, &DiamondScoreLabel::UpdateDiamondScore);
}

void DiamondScoreLabel::OnStart() {
    money.label->SetNumber(ResourceManager::Instance()->TotalMoney());
    diamonds.label->SetNumber(ResourceManager::Instance()->TotalDiamonds());
    for (Counter* counter : {&money, &diamonds}) {
        counter->icons.Fill(counter->iconPrefab, IconsPerCounter, &transform);
    }
}

void DiamondScoreLabel::CreateDiamond(Vec3 diamondPos) {
    SendIcon(diamonds, diamondPos, DiamondHomingSeconds, Ease::OutQuad);
}

void DiamondScoreLabel::CreateMoney(Vec3 moneyPos) {
    SendIcon(money, moneyPos, MoneyHomingSeconds, Ease::Linear);
}

void DiamondScoreLabel::UpdateMoneyCount() {
    ShowChange(money, ResourceManager::Instance()->TotalMoney());
}

void DiamondScoreLabel::UpdateDiamondScore() {
    ShowChange(diamonds, ResourceManager::Instance()->TotalDiamonds());
}

} // namespace bw
