/*
 * Repositions objects directly: one tool resets a parent around its detached descendants, the
 * other sets one object's z from another's.
 */
#include "devtools/editor/TransformTools.h"

namespace bw {
namespace {

void CollectDescendants(const Transform& parent, std::vector<Transform*>& found) {
    for (Transform* child : parent.Children()) {
        found.push_back(child);
        CollectDescendants(*child, found);
    }
}

} // namespace

void ParentTransformReset::ResetTransform() {
    std::vector<Transform*> descendants;
    // Collected in full before any is detached, since detaching changes the child lists that the
    // recursion walks.
    CollectDescendants(transform, descendants);
    for (Transform* descendant : descendants) {
        descendant->SetParent(nullptr);
    }
    // With nothing below it any more, the object moves without carrying its descendants along.
    transform.SetPosition({});
    transform.SetRotation({});
    transform.SetLocalScale(1);
    for (Transform* descendant : descendants) {
        descendant->SetParent(&transform);
    }
}

void TimeBasedPositoner::Position() const {
    Vec3 position = b->Position();
    position.z = a->Position().z + time * UnitsPerSecond;
    b->SetPosition(position);
}

} // namespace bw
