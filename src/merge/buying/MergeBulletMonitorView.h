#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace bw {

class Text;

/// The merge screen's two running counters: the formation's start bullets, and what the table will add.
class MergeBulletMonitorView final : public Component {
public:
    Ref<Text> _spawnedBulletCountText;
    Ref<Text> _totalMergeButtonsText;

    void UpdateTotalMergeButtonsText();
    void UpdateSpawnedBulletCountText();

private:
    void OnCreate() override;
    void OnStart() override { UpdateTotalMergeButtonsText(); }

    int _lastUpdatedButtonCount = 0;
    int _shownStartBullets = 0;
    Tween _tableCountTween;
    Tween _bulletCountTween;
};

} // namespace bw
