#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace bw {

/// A base's number and name over a bar with one segment for each stage.
class BaseBuildingProgressBar final : public Component {
public:
    std::vector<Ref<UiImage>> _stages;
    Ref<Text> _stageNameText;

    void SetupProgressBar(int inProgressStageIndex, float fillAmountNormalized, std::string_view stageName) {
        _stageNameText->SetText(stageName);
        for (int stage = 0; stage < static_cast<int>(_stages.size()); ++stage) {
            UpdateStageProgression(stage, stage < inProgressStageIndex ? 1 : 0);
        }
        UpdateStageProgression(inProgressStageIndex, fillAmountNormalized);
    }

    void UpdateStageProgression(int stageIndex, float fillAmountNormalized) {
        _stages.at(stageIndex)->fillAmount = fillAmountNormalized;
    }
};

} // namespace bw
