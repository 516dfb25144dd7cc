#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace bw {

class MeshRenderer;
class SceneObject;
class Transform;

/// The round stand that a soldier is shown on.
struct Podium {
    /// On top, where the feet go.
    Transform& top;
    /// Left to right along its front. They are white, for a material to colour.
    std::vector<Ref<MeshRenderer>> stars;
};

inline constexpr float PodiumHeight = 1.3F;

/// Makes an empty object the podium, facing +z as a soldier does.
Podium BuildPodium(SceneObject& root, int starCount);

} // namespace bw
