#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Button;
class Text;

/// The offer of more money per pickup for a video. The formation waits at the start of the run until it is answered.
class IncomePopup final : public Component {
public:
    /// Earlier levels start without it.
    static constexpr int FirstLevel = 3;

    Ref<Button> getButton;
    Ref<Button> cancelButton;
    Ref<Text> levelLabel;
    Ref<Text> descLabel;

    /// Applies the saved income to the game's balance, after buying one step more if `increase`. The level that is
    /// shown keeps rising after the income has reached its top.
    static void SetPerCollectAmount(bool increase);

private:
    void OnStart() override;

    void TaskOnGet();
    void TaskOnCancel() { Close(false); }
    void TaskOnRVGranted() { Close(true); }
    void Close(bool isUpgraded);
};

} // namespace bw
