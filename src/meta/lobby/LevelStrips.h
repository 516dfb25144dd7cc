#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace bw {

class LevelIndicator;

/// A strip of markers from the last level won to those ahead, which tells apart the levels that end in a mission. It
/// fills itself when it starts.
class LevelStrip : public Component {
public:
    Template<LevelIndicator> passedIndicator;
    Template<LevelIndicator> activeIndicator;
    Template<LevelIndicator> passiveIndicator;
    Template<LevelIndicator> soldierIndicator;
    Ref<Transform> Content;

protected:
    /// For the level that lies `ahead` of the coming one.
    void AddMarker(int ahead);
};

/// Lists the furthest level first.
class LevelIndicatorUpper final : public LevelStrip {
private:
    void OnStart() override;
};

class VerticalLevelIndicator final : public LevelStrip {
private:
    void OnStart() override;
};

} // namespace bw
