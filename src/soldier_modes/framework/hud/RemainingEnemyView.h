#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <fmt/format.h>

namespace bw {

/// The HUD's count of enemies killed, over all there are.
class RemainingEnemyView final : public Component {
public:
    Ref<UiImage> _enemySprite;
    Ref<Text> _enemyCount;

    void InitSprite(SpritePtr sprite) { _enemySprite->sprite = std::move(sprite); }
    /// Sets the total.
    void IncreaseEnemyCount(int totalEnemiesCount) {
        _totalEnemyCount = totalEnemiesCount;
        ShowCount();
    }
    void IncreaseEnemyDeath() {
        ++_killedEnemiesCount;
        ShowCount();
    }

private:
    void ShowCount() { _enemyCount->SetText(fmt::format("{}/{}", _killedEnemiesCount, _totalEnemyCount)); }

    int _totalEnemyCount = 0;
    int _killedEnemiesCount = 0;
};

} // namespace bw
