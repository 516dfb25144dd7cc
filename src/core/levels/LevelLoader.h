#pragma once

#include "engine/scene/Component.h"

namespace bw {

/// Makes the current level's content when it is created, from the template registered under the level's address, and
/// tells the GameManager when that is a bonus level. An address without a template is logged.
class LevelLoader : public Component {
private:
    void OnCreate() override;
};

} // namespace bw
