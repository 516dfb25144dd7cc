#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace bw {

class Component;

/// A named node of the scene that carries components. The scene owns it; keep a `Ref` to it and end it with
/// `Destroy`. Objects come from `Instantiate` (see Template.h) and from `AddChild`.
///
///     SceneObject& door = root.AddChild("Door", {0, 2, 5});
///     auto& gate = door.Add<GroundGate>();
///     gate.greenButton = door.AddChild("Button");
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    std::string name;
    std::string tag;
    Transform transform{*this};

    /// A new last child on this object's layer.
    SceneObject& AddChild(std::string childName, Vec3 localPosition = {}, Vec3 localEulerAngles = {});

    /// Inside a builder the new component's hooks wait until everything is wired; elsewhere they run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        Construction construction(*this);
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    /// The first component that is a `T` (which may be an interface), or null.
    template <class T>
    T* Get() const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) {
                return match;
            }
        }
        return nullptr;
    }

    /// As `Get`, but throws `GameError` when there is none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) {
            ThrowMissing(typeid(T));
        }
        return *component;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetInParent() const {
        T* own = Get<T>();
        return own || !Parent() ? own : Parent()->GetInParent<T>();
    }

    /// Searches this object, then its descendants in tree order.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        T* found = Get<T>();
        for (const Transform* child : transform.Children()) {
            if (!found && (includeInactive || child->object.ActiveSelf())) {
                found = child->object.GetInChildren<T>(includeInactive);
            }
        }
        return found;
    }

    /// Every `T` on this object and its descendants, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

    const std::vector<Component*>& Components() const { return _components; }
    SceneObject* Parent() const { return transform.Parent() ? &transform.Parent()->object : nullptr; }
    /// The first descendant of that name in tree order, active or not; or null.
    SceneObject* Find(std::string_view descendantName) const;
    /// The names from the top of the tree down to this object, for messages.
    std::string Path() const;

    bool ActiveSelf() const { return _isActiveSelf; }
    /// Active together with all its ancestors.
    bool ActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Enables or disables the components below at once, and stops their timed sequences.
    void SetActive(bool active);

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    void SetLayerRecursively(Layer layer);

    /// Moves the object to the top of the tree, where it survives scene loads.
    void KeepAcrossScenes();

    /// `Destroy` has been called, without a delay, on this object or one above it.
    bool IsDoomed() const { return _isDoomed || (Parent() && Parent()->IsDoomed()); }

    /// Ends when the object is next deactivated or destroyed.
    const Watch& WhileActive() const { return _activity.Watched(); }

private:
    friend class Component;
    friend class SceneGraph;
    friend class Transform;

    /// Tells the component being constructed which object it belongs to.
    struct Construction {
        explicit Construction(SceneObject& owner);
    };

    SceneObject(std::string objectName, Transform* parent);

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const {
        for (Component* component : _components) {
            if (auto* match = dynamic_cast<T*>(component)) {
                found.push_back(match);
            }
        }
        for (const Transform* child : transform.Children()) {
            if (includeInactive || child->object.ActiveSelf()) {
                child->object.Collect(found, includeInactive);
            }
        }
    }

    void Adopt(Component* component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void RefreshActivity();
    void PropagateActivity();
    void SyncComponents();

    std::vector<Component*> _components; ///< Owned.
    Lifetime _activity;
    Layer _layer = DefaultLayer;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isKept = false;
    bool _isDoomed = false;
    bool _isDying = false;
};

/// Destroys the object and all below it at the end of the frame, or of the frame `delay` scaled seconds from now.
void Destroy(SceneObject& object, float delay = 0);

} // namespace bw
