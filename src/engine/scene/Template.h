#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <type_traits>

namespace bw {

/// A recipe for an object: a builder that fills a fresh root with children and components, wires them, and returns
/// the `T` its users talk to. Builders live in content/; rules hold templates in fields and instantiate them.
///
///     SnakeHead& BuildColumn(SceneObject& root);
///     snake._snakeHeadPrefab = BuildColumn;                          // a Template<SnakeHead>
///     SnakeHead& column = Instantiate(_snakeHeadPrefab, &transform);
///
/// A plain `Template<>` takes any builder, whatever it returns, and instantiates as the root object.
template <class T = SceneObject>
using Template = std::function<std::conditional_t<std::is_same_v<T, SceneObject>, void, T&>(SceneObject& root)>;

/// Runs `assemble` on a new object under `parent` (null: the top of the scene). No hook runs until it returns.
SceneObject& BuildObject(Transform* parent, const Template<>& assemble);

/// Makes an object from a template or any other builder. It keeps the local pose that its builder gave it.
template <class Builder>
auto& Instantiate(const Builder& builder, Transform* parent = nullptr) {
    using Result = std::invoke_result_t<const Builder&, SceneObject&>;
    if constexpr (std::is_void_v<Result>) {
        return BuildObject(parent, [&](SceneObject& root) { builder(root); });
    } else {
        std::remove_reference_t<Result>* result = nullptr;
        BuildObject(parent, [&](SceneObject& root) { result = &builder(root); });
        return *result;
    }
}

/// The same at a world pose, which is set before any hook runs.
template <class Builder>
auto& Instantiate(const Builder& builder, Vec3 position, Quat rotation = {}, Transform* parent = nullptr) {
    const auto placed = [&](SceneObject& root) -> decltype(auto) {
        const auto place = [&] {
            root.transform.SetPosition(position);
            root.transform.SetRotation(rotation);
        };
        if constexpr (std::is_void_v<decltype(builder(root))>) {
            builder(root);
            place();
        } else {
            auto& result = builder(root);
            place();
            return result;
        }
    };
    return Instantiate(placed, parent);
}

/// The top-level objects, those kept across scenes included.
const std::vector<Transform*>& SceneRoots();

/// Every `T` on an active object, in tree order. It walks the whole scene: not for every frame.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> found;
    for (const Transform* root : SceneRoots()) {
        if (includeInactive || root->object.ActiveSelf()) {
            const std::vector<T*> below = root->object.GetAllInChildren<T>(includeInactive);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

/// The first of `FindAll`, or null.
template <class T>
T* FindFirst(bool includeInactive = false) {
    for (const Transform* root : SceneRoots()) {
        const bool isSearched = includeInactive || root->object.ActiveSelf();
        if (T* found = isSearched ? root->object.GetInChildren<T>(includeInactive) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace bw
