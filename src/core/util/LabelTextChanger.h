#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace bw {

class Text;

/// Shows its texts on a label one after another, round and round. Without texts it leaves the label alone.
class LabelTextChanger : public Component {
public:
    Ref<Text> label;
    std::vector<std::string> textArray;
    float changeInterval = 2;

private:
    void OnStart() override { StartRoutine(ChangeTexts()); }

    Routine ChangeTexts();
};

} // namespace bw
