/*
 * Links objects into the tree, owns their components and passes changes of layer and activity on
 * to them. Activity is stored per object as a value worked out from its own switch, its dying flag
 * and its parent, so whatever changes one of these goes through RefreshActivity. Creation,
 * component registration and delayed destruction are handed to the current SceneGraph.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/scene/SceneGraph.h"

#include <fmt/core.h>

namespace bw {

SceneObject::Construction::Construction(SceneObject& owner) {
    // Add makes this before it calls new, so the graph already knows the owner while the
    // component's constructor runs.
    SceneGraph::Current()._componentOwner = &owner;
}

SceneObject::SceneObject(std::string objectName, Transform* parent) : name(std::move(objectName)) {
    transform._parent = parent;
    // Siblings picks the list from _parent, so the parent has to be set first; without one the
    // object joins the graph's roots.
    transform.Siblings().push_back(&transform);
    if (parent) {
        _layer = parent->object._layer;
        _isActiveInHierarchy = parent->object._isActiveInHierarchy;
    }
}

SceneObject::~SceneObject() {
    while (!_components.empty()) {
        const std::unique_ptr<Component> last(_components.back());
        // The last component added goes first, and it has left the list by the time its destructor
        // runs at the end of the pass.
        _components.pop_back();
    }
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Vec3 localEulerAngles) {
    SceneObject& child = SceneGraph::Current().Create(std::move(childName), &transform);
    child.transform.SetLocalPosition(localPosition);
    if (localEulerAngles != Vec3()) {
        child.transform.SetLocalEulerAngles(localEulerAngles);
    }
    return child;
}

SceneObject* SceneObject::Find(std::string_view descendantName) const {
    for (Transform* child : transform.Children()) {
        // A child's whole subtree is searched before its next sibling: with children A and X,
        // where A also holds an X, the result is A/X.
        SceneObject* found = child->object.name == descendantName ? &child->object : child->object.Find(descendantName);
        if (found) {
            return found;
        }
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    _isActiveSelf = active;
    RefreshActivity();
}

void SceneObject::SetLayer(Layer layer) {
    // The new layer is stored before the hooks run, and setting the same layer again calls none.
    if (std::exchange(_layer, layer) != layer) {
        for (Component* component : _components) {
            component->OnLayerChanged();
        }
    }
}

void SceneObject::SetLayerRecursively(Layer layer) {
    SetLayer(layer);
    for (Transform* child : transform.Children()) {
        child->object.SetLayerRecursively(layer);
    }
}

void SceneObject::KeepAcrossScenes() {
    _isKept = true;
    transform.SetParent(nullptr);
}

void SceneObject::Adopt(Component* component) {
    _components.push_back(component);
    SceneGraph::Current().OnComponentAdded(*component);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw GameError(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

void SceneObject::RefreshActivity() {
    // All flags in the subtree settle before the first component is synced, so a hook never sees a
    // half-updated tree.
    const bool wasActive = _isActiveInHierarchy;
    PropagateActivity();
    if (wasActive != _isActiveInHierarchy) {
        SyncComponents();
    }
}

void SceneObject::PropagateActivity() {
    const bool isActive = _isActiveSelf && !_isDying && (!Parent() || Parent()->_isActiveInHierarchy);
    // Descendants depend on this object only through this flag, so an unchanged flag ends the walk
    // here.
    if (isActive == _isActiveInHierarchy) {
        return;
    }
    _isActiveInHierarchy = isActive;
    if (!isActive) {
        // Ends what was watching the active period that is now over.
        _activity.Renew();
    }
    for (Transform* child : transform.Children()) {
        child->object.PropagateActivity();
    }
}

void SceneObject::SyncComponents() {
    // By index, and looking again after each child: hooks may add components, and add or reparent children.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Sync();
    }
    const std::vector<Transform*>& children = transform.Children();
    for (std::size_t i = 0; i < children.size();) {
        Transform* child = children[i];
        child->object.SyncComponents();
        // If B's hooks move A out of A, B, C, the list becomes B, C and slot 1 holds C. Going on
        // to slot 2 would miss C, so the walk restarts, syncing some children again.
        const bool listIsUndisturbed = i < children.size() && children[i] == child;
        i = listIsUndisturbed ? i + 1 : 0;
    }
}

void Destroy(SceneObject& object, float delay) {
    SceneGraph::Current().DestroyLater(object, delay);
}

} // namespace bw
