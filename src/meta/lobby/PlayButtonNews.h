#pragma once

#include "engine/scene/Component.h"

namespace bw {

class RectTransform;
class Text;

/// The line under the play button's caption: the mission's number, or on some levels a message that runs across.
class PlayButtonNews final : public Component {
public:
    static constexpr float ItemSpacing = 270;
    static constexpr float ItemY = 62;

    struct LevelNewMap {
        int level = 0;
        std::string text;
    };

    std::vector<LevelNewMap> levelNewMaps;
    /// The running texts, the rightmost first.
    std::vector<Ref<RectTransform>> rectTransforms;
    Ref<Text> missionLabel;

private:
    void OnStart() override;
    void Update() override;

    /// Whether there is a message.
    bool update = false;
};

} // namespace bw
