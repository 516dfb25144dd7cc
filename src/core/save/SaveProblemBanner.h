#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace bw {

class Text;
enum class SaveProblem;

/// Tells the player, on a strip over every screen, while the progress cannot be written to disk, and why. Play goes on
/// beneath it, and it goes once a commit succeeds. Without a save folder there is nothing to tell.
class SaveProblemBanner final : public Component {
public:
    Ref<SceneObject> banner;
    Ref<Text> label;

    static std::string_view Wording(SaveProblem problem);

private:
    void OnStart() override;
    void LateUpdate() override;

    SaveProblem _shown{};
};

} // namespace bw
