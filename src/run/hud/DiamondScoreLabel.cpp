/*
 * Keeps two counters in step with ResourceManager's totals and flies icons to them. The numbers
 * come from events and the flights from calls to CreateDiamond and CreateMoney; neither waits for
 * the other, so a counter can change while its icon is still in the air. OnStart fills the money
 * pool and must run before the first CreateMoney.
 */
#include "run/hud/DiamondScoreLabel.h"

#include "core/environment/CameraManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bw {
namespace {

// A money flight lasts 0.33 + 0.25 = 0.58 seconds, so an icon is taken over in mid-air only when
// more than 60 start within that time.
constexpr int MoneyIconCount = 60;
constexpr float Rise = 400;
constexpr float RiseSeconds = 0.33F;
constexpr float MoneyHomingSeconds = 0.25F;
constexpr float DiamondHomingSeconds = 0.33F;
constexpr float Punch = 0.2F;
constexpr float PunchSeconds = 0.3F;

} // namespace

void DiamondScoreLabel::OnEnable() {
    ResourceManager& resources = *ResourceManager::Instance();
    Listen(resources.OnMoneyValueChanged, &DiamondScoreLabel::UpdateMoneyCount);
    Listen(resources.OnDiamondValueChanged, [this] { UpdateDiamondScore(); });
    Listen(resources.OnDiamondCollect, [this](Vec3 position) { UpdateDiamondScore(position); });
}

void DiamondScoreLabel::OnStart() {
    _moneyCountLabel->SetNumber(ResourceManager::Instance()->TotalMoney());
    UpdateDiamondScore();
    CreateMoneyPool();
}

void DiamondScoreLabel::CreateMoneyPool() {
    for (int i = 0; i < MoneyIconCount; ++i) {
        SceneObject& icon = Instantiate(_moneyUIPrefab, _moneySpawnParent);
        icon.SetActive(false);
        _moneyObjPool.push_back({icon.Require<RectTransform>(), {}});
    }
}

RectTransform& DiamondScoreLabel::GetMoneyFromPool() {
    PooledIcon next = std::move(_moneyObjPool.front());
    _moneyObjPool.pop_front();
    // The routine and the tween it waits for are ended separately: a tween left running would pull
    // the icon along its old path.
    next.flight.Stop();
    KillTweens(next.icon->transform);
    next.icon->object.SetActive(true);
    // Taken before the move below, after which `next` may no longer hold the icon.
    RectTransform& icon = *next.icon;
    _moneyObjPool.push_back(std::move(next));
    return icon;
}

void DiamondScoreLabel::PlaceOver(Transform& icon, Vec3 pickup) {
    icon.SetPosition(CameraManager::Instance()->OnScreen(pickup));
}

void DiamondScoreLabel::CreateDiamond(Vec3 diamondPos) {
    Transform& icon = Instantiate(_diamondUIPrefab, &transform).transform;
    PlaceOver(icon, diamondPos);
    // The counter's place is read here, before the rise; MoveMoney reads its own after the rise.
    Sequence(icon)
        .Append(TweenLocalMoveY(icon, icon.LocalPosition().y + Rise, RiseSeconds))
        .Append(TweenMove(icon, _diamondMovePoint->Position(), DiamondHomingSeconds))
        .AppendCallback([&icon] { icon.object.SetActive(false); });
}

void DiamondScoreLabel::CreateMoney(Vec3 moneyPos) {
    RectTransform& icon = GetMoneyFromPool();
    PlaceOver(icon.transform, moneyPos);
    // GetMoneyFromPool has just put this icon at the back, so back() is its entry. PlaceOver comes
    // first, as the rise starts from the icon's position.
    _moneyObjPool.back().flight = StartRoutine(MoveMoney(icon));
}

Routine DiamondScoreLabel::MoveMoney(Ref<RectTransform> icon) {
    Transform& flier = icon->transform;
    co_await Finished(TweenLocalMoveY(flier, flier.LocalPosition().y + Rise, RiseSeconds).SetEase(Ease::Linear));
    co_await Finished(TweenMove(flier, _moneyMovePoint->Position(), MoneyHomingSeconds).SetEase(Ease::Linear));
    icon->object.SetActive(false);
}

void DiamondScoreLabel::UpdateMoneyCount() {
    // Without the rewind, a change during a punch would start the next one from a swollen scale.
    _punchScaleTween.Rewind();
    _punchScaleTween = TweenPunchScale(*_moneyParent, Vec3(Punch), PunchSeconds, 10, 1);
    _moneyCountLabel->SetNumber(ResourceManager::Instance()->TotalMoney());
}

void DiamondScoreLabel::UpdateDiamondScore() {
    _diamondCountLabel->SetNumber(ResourceManager::Instance()->TotalDiamonds());
}

void DiamondScoreLabel::UpdateDiamondScore(Vec3 /*diamondPos*/) {
    UpdateDiamondScore();
}

} // namespace bw
