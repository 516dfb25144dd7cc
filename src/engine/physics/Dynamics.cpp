/*
 * Advances listed bodies in a cycle of `BeginStep`, `Simulate` and `Smooth`. Bodies with solid
 * colliders own a link to the Bullet scene: all links push, the scene steps once, then all pull.
 * Other dynamic bodies are integrated directly, and kinematic ones are only smoothed. Collider
 * changes merely mark a body, and its link is rebuilt at the start of the next `Simulate`.
 */
#include "engine/physics/Dynamics.h"

#include "engine/physics/BodyLink.h"
#include "engine/physics/RagdollJoint.h"

namespace bw {
namespace {

int DepthOf(const Transform& transform) {
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

} // namespace

Dynamics::Dynamics(ColliderSet& colliders) : _colliders(colliders) {}

// Defined here, where the link and scene types are complete. `_movers` is declared after `_scene`,
// so links are destroyed before the scene they were built on.
Dynamics::~Dynamics() = default;

void Dynamics::Add(Rigidbody& body) {
    if (std::exchange(body._isListed, true)) {
        return;
    }
    body._smoother = {};
    body._smoother.Reset(body.transform);
    // A body added in mid-step missed `BeginStep`, so it catches up here.
    if (_isStepping) {
        body._smoother.BeginStep(body.transform);
    }
    _movers.push_back({.body = &body, .needsLink = !body._isKinematic});
}

void Dynamics::Remove(Rigidbody& body) {
    body._isListed = false;
    // The body must be listed, as the search result is erased unchecked. Its link goes with it.
    _movers.erase(std::ranges::find(_movers, &body, &Mover::body));
}

void Dynamics::OnColliderChanged(const Collider& collider) {
    if (_scene) {
        _scene->Forget(collider);
    }
    if (Mover* mover = _movers.empty() ? nullptr : Find(collider.AttachedRigidbody())) {
        mover->needsLink = !mover->body->_isKinematic;
    }
}

void Dynamics::BeginStep() {
    _isStepping = true;
    for (const Mover& mover : _movers) {
        mover.body->_smoother.BeginStep(mover.body->transform);
    }
}

void Dynamics::Simulate(float seconds) {
    if (std::ranges::any_of(_movers, &Mover::needsLink)) {
        Relink();
    }
    Bounds busy = NoBounds;
    for (const Mover& mover : _movers) {
        if (mover.link) {
            busy = Union(busy, mover.link->Push(seconds));
        } else if (!mover.body->_isKinematic) {
            Fly(*mover.body, seconds);
        }
    }
    // Still inverted when no link returned a real box. This also keeps `_scene` from being used
    // before the first link creates it.
    if (busy.min.x > busy.max.x) {
        return;
    }
    _scene->Step(busy, seconds);
    for (const Mover& mover : _movers) {
        if (mover.link) {
            mover.link->Pull();
        }
    }
}

void Dynamics::Smooth(float fraction) {
    _isStepping = false;
    for (const Mover& mover : _movers) {
        mover.body->_smoother.Show(mover.body->transform, fraction);
    }
}

Dynamics::Mover* Dynamics::Find(const Rigidbody* body) {
    return body && body->_isListed ? &*std::ranges::find(_movers, body, &Mover::body) : nullptr;
}

void Dynamics::Relink() {
    bool hasNewLinks = false;
    for (Mover& mover : _movers) {
        if (!std::exchange(mover.needsLink, false)) {
            continue;
        }
        mover.link.reset();
        mover.body->_isSleeping = false;
        if (std::vector<Collider*> solids = mover.body->SolidColliders(); !solids.empty()) {
            if (!_scene) {
                _scene = std::make_unique<BulletScene>(_colliders);
            }
            mover.link = std::make_unique<BodyLink>(*_scene, *mover.body, std::move(solids));
            mover.depth = DepthOf(mover.body->transform);
            hasNewLinks = true;
        }
    }
    if (!hasNewLinks) {
        return;
    }
    // Puts parents ahead of children for pushing and pulling. The links are held by pointer, so
    // sorting does not change their addresses.
    std::ranges::stable_sort(_movers, {}, &Mover::depth);
    // Joints need a second pass because the holder's link may come later in the first. Unchanged
    // bodies are visited too, since their holder may have a new link.
    for (const Mover& mover : _movers) {
        const auto* joint = mover.link ? mover.body->object.Get<RagdollJoint>() : nullptr;
        if (const Mover* holder = joint ? Find(joint->connectedBody) : nullptr; holder && holder->link) {
            mover.link->HangFrom(*holder->link, *joint);
        }
    }
}

void Dynamics::Fly(Rigidbody& body, float seconds) {
    // Dividing by the drag term cannot reverse the motion, however long the step: speed 10 with
    // drag 2 over 0.5 s gives 10 / 2 = 5. The updated velocity then moves the body.
    body._velocity = (body._velocity + body.Acceleration() * seconds) / (1 + body.drag * seconds);
    body._spin /= 1 + body.angularDrag * seconds;
    // Dropped without turning the body, so that none piles up between steps.
    body._pendingAngularImpulse = Vec3();
    body.transform.Translate(body._velocity * seconds);
    if (const Vec3 axis = Normalized(body._spin); axis != Vec3()) {
        const Quat turn = glm::angleAxis(glm::length(body._spin) * seconds, axis);
        // Multiplying from the left turns the body about a world axis.
        body.transform.SetRotation(turn * body.transform.Rotation());
    }
}

} // namespace bw
