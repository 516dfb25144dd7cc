#pragma once

#include "engine/scene/Component.h"

namespace bw {

class UiImage;

/// The bar over an enemy, beside its EnemyHealth. It shows from the first hit until the enemy dies or is hidden, and
/// keeps its place above the enemy however that turns. The bar itself faces the camera.
class EnemyHealthBar final : public Component {
public:
    Ref<UiImage> _healthBar;
    Ref<SceneObject> _healthBarParent;
    /// For drivers, and others whose bar never shows.
    bool _hideAlways = false;

    void UpdateHealthBar(float normalizedHealth);
    void DisableHealthBar();

private:
    void OnCreate() override;
    void OnDisable() override { DisableHealthBar(); }
    void LateUpdate() override;

    bool _isActive = false;
    Vec3 _offset;
};

} // namespace bw
