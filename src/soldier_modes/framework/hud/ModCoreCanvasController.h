#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

namespace bw {

class EnemyController;
class RectTransform;
class RemainingEnemyView;
class Text;
class UiImage;

/// The HUD of every mission: magazine, health, reload and kills. It knows nothing of the mission, which binds it to
/// its own data, and it can be updated while it is hidden.
class ModCoreCanvasController final : public Component {
public:
    /// A magazine larger than this is shown as a number instead of as bullets.
    static constexpr int MagazineViewTypeThreshold = 12;

    Ref<RectTransform> bulletLayoutTransform;
    Template<UiImage> bulletSpritePrefab;
    Ref<UiImage> healthBarImage;
    Ref<SceneObject> _reloadingParent;
    Ref<UiImage> _reloadingImage;
    Ref<Text> _bulletCountText;
    Ref<SceneObject> _bulletByCountParent;
    Template<RemainingEnemyView> _remainingEnemyViewPrefab;
    Ref<Transform> _remainingEnemyViewParent;
    Ref<RectTransform> _inGameParent;
    Ref<SceneObject> _mapProgressionParent;
    SpritePtr _enemySprite;

    /// The first count is taken as a full magazine.
    void UpdateBulletCount(int count);
    /// The first value is taken as full health.
    void UpdateHealth(float value);
    void StartReloading(float reloadTime);
    void SetAliveEnemies(const std::vector<Ref<EnemyController>>& totalEnemies);
    void HandleSoldierDeath(EnemyController& enemy);

private:
    enum class MagazineViewType { Sprite, Count };

    void OnEnable() override;
    void CreateMagazineView(int count);
    void ReduceBulletSprite(int count);

    float totalHealth = 0;
    std::vector<Ref<UiImage>> _bullets;
    std::optional<MagazineViewType> _magazineViewType;
    Ref<RemainingEnemyView> _remainingEnemyView;
};

} // namespace bw
