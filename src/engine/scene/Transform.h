#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Lifetime.h"

#include <cstdint>
#include <vector>

namespace bw {

class SceneObject;

/// Where a scene object is, and its place in the tree. It is part of its object and lives exactly as long.
/// World values are worked out when they are asked for and kept until something above moves.
class Transform final : public Object {
public:
    explicit Transform(SceneObject& owner) : object(owner) {}

    SceneObject& object;

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return bw::EulerAngles(_localRotation); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return bw::EulerAngles(Rotation()); }
    /// The length of each local axis in the world.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    /// Moves by an offset in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Turns +z towards a world point; does nothing when the object stands on it.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    /// Zero while the object is scaled to nothing.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// From local to world space.
    const Mat4& Matrix() const {
        if (_isStale) {
            Refresh();
        }
        return _matrix;
    }
    /// Changes whenever the world matrix may have, so that others can cache what they derive from it.
    std::uint32_t Version() const {
        Matrix();
        return _version;
    }
    /// The same for the world rotation and scale alone.
    std::uint32_t BasisVersion() const {
        Matrix();
        return _basisVersion;
    }

    Transform* Parent() const { return _parent; }
    /// Null makes this a top-level object of the current scene. Without `keepWorldPose` the local values stay.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// Copy the list before a loop that adds or reparents children.
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws `GameError` for an index out of range.
    Transform& Child(int index) const;
    /// True for `ancestor` itself too.
    bool IsUnder(const Transform& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end makes this the last child.
    void SetSiblingIndex(int index);

private:
    friend class SceneObject;
    friend class SceneGraph;

    void Refresh() const;
    void MarkStale();
    void MarkChildrenStale();
    std::vector<Transform*>& Siblings() const;

    mutable Mat4 _matrix;
    mutable std::uint32_t _version = 0;
    mutable std::uint32_t _basisVersion = 0;
    mutable bool _isStale = true;
    /// The matrix only moves things, so children can be placed without inverting it.
    mutable bool _isTranslation = true;
    Transform* _parent = nullptr;
    Vec3 _localPosition;
    std::vector<Transform*> _children;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Quat _rotation;
};

} // namespace bw
