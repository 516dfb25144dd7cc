#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/WorldTest.h"

namespace bw {

class PhysicsFixture : public WorldTest {
protected:
    /// A collider on a new object of its own.
    template <class Shape, class... Args>
    static Shape& Place(const std::string& name, Vec3 position, Args... args) {
        SceneObject& object = NewObject(name);
        object.transform.SetPosition(position);
        return object.Add<Shape>(args...);
    }
};

} // namespace bw
