#pragma once

#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bw {

inline constexpr float FrameTime = 1.0F / 60;

/// A fixture with an empty world. A logged error fails the test unless the test takes it out of `log.errors`.
class WorldTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            world.Step(FrameTime);
        }
    }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

    /// A new empty top-level object.
    static SceneObject& NewObject(const std::string& name = "Object") {
        return Instantiate([&](SceneObject& root) { root.name = name; });
    }

    Log::Capture log;
    World world;
    /// Owns the test's subscriptions.
    Object owner;
};

/// `EXPECT_THAT(position, IsNear(Vec3(1, 2, 3)))`.
MATCHER_P2(IsWithin, expected, tolerance, "") {
    for (int i = 0; i < arg.length(); ++i) {
        *result_listener << (i == 0 ? "which is " : ", ") << arg[i];
    }
    return glm::distance(arg, expected) <= tolerance;
}

template <class Vector>
auto IsNear(Vector expected, float tolerance = 1e-3F) {
    return IsWithin(expected, tolerance);
}

} // namespace bw
