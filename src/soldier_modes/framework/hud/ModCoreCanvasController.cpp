/*
 * Turns plain numbers from the mission into HUD elements. The first bullet count and the first
 * health value set the scale for the later ones. Deaths can be counted only after SetAliveEnemies
 * has made the view that shows them.
 */
#include "soldier_modes/framework/hud/ModCoreCanvasController.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "soldier_modes/framework/hud/RemainingEnemyView.h"

namespace bw {
namespace {

constexpr float SlideDistance = 1000;
constexpr float SlideSeconds = 0.3F;
constexpr float HealthSeconds = 0.3F;

} // namespace

void ModCoreCanvasController::OnEnable() {
    _mapProgressionParent->SetActive(false);
    _inGameParent->object.SetActive(true);
    // Finishes a slide that is still running, so that the position read next is the resting place
    // and not a point on the way to it.
    CompleteTweens(*_inGameParent);
    const float restY = _inGameParent->AnchoredPosition().y;
    _inGameParent->SetAnchoredY(restY + SlideDistance);
    TweenAnchoredY(*_inGameParent, restY, SlideSeconds).SetEase(Ease::OutBack);
}

void ModCoreCanvasController::UpdateBulletCount(int count) {
    if (!_magazineViewType) {
        CreateMagazineView(count);
    }
    if (_magazineViewType == MagazineViewType::Sprite) {
        ReduceBulletSprite(count);
    } else {
        _bulletCountText->SetText("x" + std::to_string(count));
    }
}

void ModCoreCanvasController::CreateMagazineView(int count) {
    // A first count of 12 makes twelve bullets, 13 a number. The choice is kept for all later
    // counts.
    if (count > MagazineViewTypeThreshold) {
        _magazineViewType = MagazineViewType::Count;
        _bulletByCountParent->SetActive(true);
        return;
    }
    _magazineViewType = MagazineViewType::Sprite;
    for (int i = 0; i < count; ++i) {
        _bullets.emplace_back(Instantiate(bulletSpritePrefab, &bulletLayoutTransform->transform));
    }
}

void ModCoreCanvasController::ReduceBulletSprite(int count) {
    for (int i = 0; i < std::ssize(_bullets); ++i) {
        // With a count of 5, bullets 0 to 4 stay on. None is destroyed, so a reload can show them
        // again.
        _bullets[i]->object.SetActive(i < count);
    }
}

void ModCoreCanvasController::UpdateHealth(float value) {
    // Zero means that no full value has been taken yet. If the first value is 80, a later 20 fills
    // a quarter of the bar.
    if (totalHealth == 0) {
        totalHealth = value;
    }
    KillTweens(*healthBarImage);
    TweenFill(*healthBarImage, InverseLerp(0, totalHealth, value), HealthSeconds);
}

void ModCoreCanvasController::StartReloading(float reloadTime) {
    _reloadingParent->SetActive(true);
    // An earlier reload's tween must not go on beside the new one, as its completion would hide
    // the indicator too soon.
    KillTweens(*_reloadingImage);
    _reloadingImage->fillAmount = 0;
    TweenFill(*_reloadingImage, 1, reloadTime).SetEase(Ease::Linear).OnComplete(this, [this] {
        _reloadingParent->SetActive(false);
    });
}

void ModCoreCanvasController::SetAliveEnemies(const std::vector<Ref<EnemyController>>& totalEnemies) {
    _remainingEnemyView = Instantiate(_remainingEnemyViewPrefab, _remainingEnemyViewParent);
    _remainingEnemyView->InitSprite(_enemySprite);
    _remainingEnemyView->IncreaseEnemyCount(static_cast<int>(totalEnemies.size()));
}

void ModCoreCanvasController::HandleSoldierDeath(EnemyController& /*enemy*/) {
    _remainingEnemyView->IncreaseEnemyDeath();
}

} // namespace bw
