/*
 * Stores each pose relative to the parent and derives world values lazily. Setters mark the
 * subtree stale, and the next read through Matrix refreshes the ancestors first, then this
 * transform. World setters convert to local values through the parent. The tree links live here
 * too, with top-level transforms listed in the SceneGraph.
 */
#include "engine/scene/Transform.h"

#include "engine/Errors.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

namespace bw {

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    // Kept at unit length, because the conjugate is used as the inverse elsewhere.
    _localRotation = glm::normalize(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkStale();
}

Quat Transform::Rotation() const {
    // Called for its side effect: it brings _rotation up to date.
    Matrix();
    return _rotation;
}

Vec3 Transform::WorldScale() const {
    const Mat4& matrix = Matrix();
    // Column lengths are never negative, so mirroring is lost here.
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

void Transform::SetPosition(Vec3 position) {
    // The parent's matrix is refreshed before its _isTranslation is read, as the flag is only
    // valid then.
    if (_parent && (_parent->Matrix(), !_parent->_isTranslation)) {
        SetLocalPosition(_parent->InverseTransformPoint(position));
        return;
    }
    // The formation moves over a thousand bullets a step this way, so a valid matrix is patched, not rebuilt.
    _localPosition = _parent ? position - Vec3(_parent->_matrix[3]) : position;
    // Only the translation changes, so _basisVersion stays as it is. A stale matrix needs nothing,
    // since its next refresh uses the new local position.
    if (!_isStale) {
        _matrix[3] = Vec4(position, 1);
        ++_version;
        MarkChildrenStale();
    }
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3()) {
        SetRotation(LookRotation(direction, up));
    }
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 basis(Matrix());
    // A basis flattened by a zero scale has no inverse.
    return std::abs(glm::determinant(basis)) < 1e-30F ? Vec3() : glm::inverse(basis) * (world - Position());
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    if (parent == _parent) {
        return;
    }
    // IsUnder also holds for the transform itself, so this rejects being one's own parent too.
    if (parent && parent->IsUnder(*this)) {
        throw GameError(fmt::format("\"{}\" cannot become a child of its own descendant", object.name));
    }
    // The world pose must be read while the old parent is still in place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    // WorldScale drops signs, so they are put back: a local -2 under a parent scale of 3 gives -6,
    // which becomes -3 under a new parent scale of 2.
    const Vec3 scale = WorldScale() * glm::sign(_localScale);

    // Siblings follows _parent, so the removal comes before the change of parent and the insertion
    // after it.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    MarkStale();

    if (keepWorldPose) {
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        SetPosition(position);
        SetRotation(rotation);
        // Dividing by a zero scale is avoided; the local scale then stays as it was.
        if (inherited.x * inherited.y * inherited.z > 0) {
            SetLocalScale(scale / inherited);
        }
    }
    // Comes last because it may run hooks, which should find the new place and pose complete.
    object.RefreshActivity();
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw GameError(fmt::format("\"{}\" has no child {}", object.name, index));
    }
    return *_children[index];
}

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the siblings without this one: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::Refresh() const {
    _matrix = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _isTranslation = _localRotation == Quat() && _localScale == Vec3(1);
    if (_parent) {
        const Mat4& above = _parent->Matrix();
        if (_parent->_isTranslation) {
            // Under a parent that only translates, adding its offset equals the full matrix
            // product, and the rotation and flag set above remain right.
            _matrix[3] += Vec4(Vec3(above[3]), 0);
        } else {
            _matrix = above * _matrix;
            _rotation = _parent->_rotation * _localRotation;
            _isTranslation = false;
        }
    }
    _isStale = false;
    ++_version;
    ++_basisVersion;
}

void Transform::MarkStale() {
    // Everything under a stale transform is stale already.
    if (!_isStale) {
        // Readers rely on a stale transform having no up-to-date descendants, which is why the
        // mark goes down the tree at once.
        _isStale = true;
        MarkChildrenStale();
    }
}

void Transform::MarkChildrenStale() {
    for (Transform* child : _children) {
        child->MarkStale();
    }
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : SceneGraph::Current()._roots;
}

} // namespace bw
