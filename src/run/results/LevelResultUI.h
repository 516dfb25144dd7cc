#pragma once

#include "engine/scene/Component.h"

namespace bw {

class UiImage;

/// A row of dull stars that lights one for each star of the previous level, when it is first shown.
class LevelResultUI final : public Component {
public:
    std::vector<Ref<UiImage>> stars;

private:
    void OnStart() override { StartRoutine(LightStars()); }
    Routine LightStars();
};

} // namespace bw
