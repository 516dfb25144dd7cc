#pragma once

#include "core/save/SaveRecords.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace bw {

class BaseBuildingFillObject;
class BaseBuildingProgressBar;
class BaseBuildingResourceIndicator;

/// One base, built in stages. Each stage root holds one `BaseBuildingFillObject` and any other parts. As it comes from
/// its template it is finished; `SetupStages` winds it back to where the player is. It saves nothing itself.
class BaseBuilding final : public Component {
public:
    enum class StageStatus { Completed, Inprogress, Closed };

    /// What a spending tells its caller, who must outlive the base or be deactivated with it.
    struct SpendingCallbacks {
        std::function<void(int remainingResource, int totalCollectedResource)> onCompleted;
        std::function<void(int)> updateSpendButtonText;
        std::function<void(int)> updateWorldIndicatorText;
        std::function<void(Vec3)> startAnimation;
        std::function<void(int stageIndex, float fill)> updateProgression;
    };

    std::string BaseName;
    /// In building order.
    std::vector<Ref<Transform>> StageRoots;
    /// The looks of a stage that has been opened, of one that has not, and of the building in progress.
    MaterialPtr _defaultMaterial, _darkMaterial, _fillMaterial;
    /// The stage in progress is full. Raised just after `onCompleted`.
    Event<> OnStageComplete;

    void SetupStages(const BaseBuildingData& baseBuildingData, const std::vector<int>& stageResourceRequirements,
                     BaseBuildingResourceIndicator& baseBuildingResourceIndicator,
                     BaseBuildingProgressBar& baseBuildingProgressBar, bool hasAnimation);
    void CloseAllStages();
    /// Puts as many of the stars into the stage in progress as it needs, over about a second and a half. A stage that
    /// is full already takes none, and completes at once.
    void GatherResource(int totalResource, SpendingCallbacks callbacks);
    void UpdateProgressBar();
    bool CheckStageCompletion();
    /// "3. Desert Fort".
    std::string Title(int buildingIndex) const;

private:
    void SetStageProperties(const Transform& stageRoot, StageStatus stageStatus, int totalCollectedResource,
                            int stageResourceRequirements, bool hasAnimation);
    void BeginStage(BaseBuildingFillObject& stage, int collected, int requirement, bool hasAnimation);
    Routine Spend(int totalResource, int amount);
    void Fill(int stars);

    Ref<BaseBuildingResourceIndicator> _baseBuildingResourceIndicator;
    Ref<BaseBuildingProgressBar> _baseBuildingProgressBar;
    Ref<BaseBuildingFillObject> _currentStage;
    SpendingCallbacks _callbacks;
    int _currentStageIndex = 0;
    int _currentBuildingIndex = 0;
};

} // namespace bw
