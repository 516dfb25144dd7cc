/*
 * Declares the header that shows both balances; overlays hide and reveal it by switching its whole
 * object, so its labels are refreshed when it returns.
 */
#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Text;

/// The lobby's header of money and diamonds.
class ResourceScreenUI final : public Component {
public:
    Ref<Text> gemCountLabel;
    Ref<Text> moneyCountLabel;

    void Hide() { object.SetActive(false); }
    void Reveal() { object.SetActive(true); }
    void UpdateMoneyCount();
    void UpdateDiamondCount();

private:
    void OnEnable() override;
    void OnStart() override { UpdateCounts(); }
    void UpdateCounts();
};

} // namespace bw
