/*
 * Forwards to the current SceneGraph, so that the header's templates need not include it.
 */
#include "engine/scene/Template.h"

#include "engine/Errors.h"
#include "engine/scene/SceneGraph.h"

namespace bw {

SceneObject& BuildObject(Transform* parent, const Template<>& assemble) {
    return SceneGraph::Current().Build("Object", parent, [&](SceneObject& root) {
        try {
            assemble(root);
        } catch (const std::bad_function_call&) {
            // Calling an empty std::function throws bad_function_call, which becomes the engine's
            // own error here.
            throw GameError("an empty template was instantiated");
        }
    });
}

const std::vector<Transform*>& SceneRoots() {
    return SceneGraph::Current().Roots();
}

} // namespace bw
