#pragma once

#include "engine/scene/SceneObject.h"

#include <vector>

namespace bw {

/// Handles to every `T` on the object and below it, hidden ones too, for keeping in a field.
template <class T>
std::vector<Ref<T>> AllUnder(const SceneObject& object) {
    const std::vector<T*> found = object.GetAllInChildren<T>(true);
    return {found.begin(), found.end()};
}

} // namespace bw
