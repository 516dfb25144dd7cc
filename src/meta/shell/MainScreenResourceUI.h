#pragma once

#include "engine/scene/Component.h"

namespace bw {

class Text;

/// The header's count of all soldiers' cards together.
class MainScreenResourceUI final : public Component {
public:
    Ref<Text> cardResourceLabel;

    void UpdateResources();

private:
    void OnEnable() override;
};

} // namespace bw
