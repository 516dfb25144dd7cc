/*
 * Simulates particles and draws them as quads or meshes. `Play` starts each system in the active
 * tree; `Start` lists it with the updater, which calls `Advance` in the effects phase until that
 * returns false. `Advance` moves the living particles, emits new ones, then registers or removes
 * the system with the renderer. Particles are kept in the emitter's space when `IsLocal()` holds
 * and in world space otherwise, and spawning, moving and drawing must agree on which. `_isListed`
 * mirrors membership of the updater's list, so no system is entered twice.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace bw {

/// Advances the systems that have something to do; idle ones in pools cost nothing.
class ParticleUpdater final : public Service {
public:
    /// Each playing gets numbers of its own, and none from the game's stream.
    Rng seeds;
    std::vector<Ref<ParticleSystem>> busy;

    void Tick(Phase phase) override {
        if (phase == Phase::Effects) {
            // The result of `Advance` sets the flag and decides removal together, so the two
            // cannot drift apart. `Advance` must not start an unlisted system, as that would
            // append to the list while it is being walked.
            std::erase_if(busy, [](ParticleSystem* system) {
                return !system || !(system->_isListed = system->Advance(Time::Delta()));
            });
        }
    }
};

namespace {

/// Flips per turn of a fluttering particle.
constexpr float FlutterRate = 2.3F;

// Reads the y column alone, so one number stands for the scale on all axes.
float ScaleOf(const Mat4& matrix) {
    return glm::length(Vec3(matrix[1]));
}

/// Two unit vectors square to `axis` and to each other.
std::pair<Vec3, Vec3> AxesAcross(Vec3 axis) {
    const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.z) < 0.9F ? Axis::Forward : Axis::Up));
    return {side, glm::cross(side, axis)};
}

// The top object is visited even if it is inactive; below it, an inactive child cuts off its whole
// branch.
template <class Action>
void ForEachInTree(const SceneObject& top, const Action& action) {
    if (auto* system = top.Get<ParticleSystem>()) {
        action(*system);
    }
    for (const Transform* child : top.transform.Children()) {
        if (child->object.ActiveSelf()) {
            ForEachInTree(child->object, action);
        }
    }
}

} // namespace

void ParticleSystem::Play() {
    ForEachInTree(object, [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    // Particles already in flight live out their time, but a burst still waiting for its delay is
    // dropped.
    ForEachInTree(object, [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachInTree(object, [](ParticleSystem& system) { system._particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
    bool isAlive = false;
    ForEachInTree(object, [&isAlive](const ParticleSystem& system) { isAlive = isAlive || system.IsBusy(); });
    return isAlive;
}

void ParticleSystem::OnCreate() {
    // Built with its screen or its piece, often long before it first plays.
    Use<RenderScene>().Expect(settings.sprite);
    // Estimates how many can be alive together: a burst of 20, with a rate of 10 for 0.5 seconds
    // and lifetimes up to 2, reserves 25. This is not a limit.
    const float emitting = settings.loop ? settings.lifetime.max : std::min(settings.duration, settings.lifetime.max);
    _particles.reserve(settings.burst + static_cast<std::size_t>(std::ceil(settings.rate * emitting)));
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

// The system stays listed until the next tick finds it inactive. If it is enabled and played again
// before then, `Start` does not list it twice.
void ParticleSystem::OnDisable() {
    _isEmitting = false;
    _particles.clear();
    UpdateShown();
}

void ParticleSystem::UpdateShown() {
    // Only systems with something to draw are known to the renderer: pools hold hundreds of idle ones.
    if (const bool shouldShow = !_particles.empty(); std::exchange(_isShown, shouldShow) != shouldShow) {
        // Naming the base class bypasses this class's own `OnEnable`, which could call `Play`
        // again.
        shouldShow ? Drawable::OnEnable() : Drawable::OnDisable();
    }
}

void ParticleSystem::Start() {
    // Playing a loop that is already running changes nothing. Anything else starts over with a new
    // burst, and its living particles stay.
    if (_isEmitting && settings.loop) {
        return;
    }
    auto& updater = Use<ParticleUpdater>();
    _rng = Rng(updater.seeds.Next());
    // The delay is counted up from a negative time, and emission begins at 0.
    _time = -settings.delay;
    _owed = 0;
    _isEmitting = true;
    _isBurstDue = true;
    if (!std::exchange(_isListed, true)) {
        updater.busy.emplace_back(this);
    }
}

// Returns whether the system should remain on the updater's list.
bool ParticleSystem::Advance(float seconds) {
    if (!IsActiveAndEnabled()) {
        // One that is played while hidden must not go off when it is shown much later.
        _isEmitting = false;
        return false;
    }
    // Moving comes before emitting, so new particles are first drawn where they were launched, at
    // age 0.
    Move(seconds);
    if (_isEmitting) {
        Emit(seconds);
    }
    UpdateShown();
    if (!destroyWhenDone) {
        return IsBusy();
    }
    // Waits for the whole tree, so this system stays listed after its own particles are gone while
    // another below it is busy.
    if (IsAlive()) {
        return true;
    }
    Destroy(object);
    return false;
}

void ParticleSystem::Move(float seconds) {
    // Exponential decay does not depend on the frame rate: a drag of 2 leaves about 37% of the
    // speed after half a second, however that time is divided.
    const float slowing = std::exp(-settings.drag * seconds);
    // Local particles need the world's down turned into the emitter's space, or a tilted emitter
    // would tilt their fall. When the owner draws them, down is taken in their own space.
    const Vec3 down = IsLocal() && !drawnByOwner ? transform.InverseTransformDirection(-Axis::Up) : -Axis::Up;
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * slowing + down * (particle.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        // Age is the share of life used: 0.1 seconds of a 2-second life adds 0.05.
        particle.age += seconds / particle.lifetime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });

    // Must follow the removal above: at an age of 1 no seconds are left, and the pull would divide
    // by zero.
    if (attractor) {
        const Vec3 goal = IsLocal() ? transform.InverseTransformPoint(attractor->Position()) : attractor->Position();
        for (Particle& particle : _particles) {
            const float secondsLeft = (1 - particle.age) * particle.lifetime;
            // The pull grows with age. Halfway through a 2-second life, a 0.1-second frame covers
            // a tenth of the gap; with 0.1 seconds left the share is 1.9, which `Lerp` clamps to
            // 1, so the particle lands on the goal.
            particle.position = Lerp(particle.position, goal, 2 * particle.age * seconds / secondsLeft);
        }
    }
}

void ParticleSystem::Emit(float seconds) {
    _time += seconds;
    if (_time < 0) {
        return;
    }
    if (std::exchange(_isBurstDue, false)) {
        // One random turn shifts the whole burst, and its particles are spaced evenly from there:
        // four lie a quarter turn apart. Going past 1 is harmless, since the turn feeds a sine and
        // cosine.
        const float firstTurn = _rng.Value();
        for (int i = 0; i < settings.burst; ++i) {
            Spawn(firstTurn + static_cast<float>(i) / static_cast<float>(settings.burst));
        }
    }
    // Fractions carry over between frames: a rate of 30 at 60 frames a second owes half a particle
    // each frame and spawns one every second frame.
    for (_owed += settings.rate * seconds; _owed >= 1; _owed -= 1) {
        Spawn(_rng.Value());
    }
    // Tested after emitting, so a duration of 0 still gives its burst.
    _isEmitting = settings.loop || _time < settings.duration;
}

// Gives the starting point and direction in the emitter's space. `turn`, in whole turns around the
// axis, is ignored by the sphere, which draws its own direction.
Ray ParticleSystem::Launch(float turn) {
    if (settings.shape == EmitterShape::Sphere) {
        const Vec3 outwards = _rng.OnUnitSphere();
        return {outwards * (settings.radius * std::sqrt(_rng.Value())), outwards};
    }
    const Vec3 axis = Normalized(settings.direction);
    const auto [side, ahead] = AxesAcross(axis);
    const Vec3 outwards = side * std::cos(turn * 2 * Pi) + ahead * std::sin(turn * 2 * Pi);
    if (settings.shape == EmitterShape::Ring) {
        return {outwards * settings.radius, outwards};
    }
    // The root spreads points evenly over the disc. The same share sets the tilt, so a particle at
    // the centre flies straight and one at the rim leans by the full `coneAngle`; half way out, 25
    // degrees becomes 12.5.
    const float share = std::sqrt(_rng.Value());
    const float tilt = settings.coneAngle * Deg2Rad * share;
    return {outwards * (settings.radius * share), axis * std::cos(tilt) + outwards * std::sin(tilt)};
}

void ParticleSystem::Spawn(float turn) {
    // World particles take on the emitter's scale here, at birth. Local ones get the identity and
    // are scaled by the matrix they are drawn with, so the scale is not applied twice.
    const Mat4 toHome = IsLocal() ? Mat4() : transform.Matrix();
    const float scale = ScaleOf(toHome);
    const Ray launch = Launch(turn);
    const Vec3 axis = settings.look == ParticleLook::Flat ? settings.direction : _rng.OnUnitSphere();
    // A fourth component of 1 lets the matrix move a point; 0 keeps directions free of its
    // translation. Braced initializers run in written order, so reordering the random fields
    // changes what a seed produces. The lifetime has a floor because `Move` divides by it.
    _particles.push_back({.position = toHome * Vec4(launch.origin, 1),
                          .velocity = toHome * Vec4(launch.direction * Pick(settings.speed), 0),
                          .axis = Normalized(Vec3(toHome * Vec4(axis, 0))),
                          .color = _rng.Pick(settings.colors),
                          .size = Pick(settings.size) * scale,
                          .gravity = settings.gravity * scale,
                          .angle = Pick(settings.angle) * Deg2Rad,
                          .spin = Pick(settings.spin) * Deg2Rad,
                          .lifetime = std::max(Pick(settings.lifetime), 1e-3F)});
}

void ParticleSystem::Draw(DrawList& list) {
    if (!drawnByOwner && !_particles.empty()) {
        DrawInto(list, IsLocal() ? transform.Matrix() : Mat4());
    }
}

void ParticleSystem::DrawInto(DrawList& list, const Mat4& toList, const Color& tint) const {
    const float scale = ScaleOf(toList);
    for (const Particle& particle : _particles) {
        const Color color = particle.color * settings.colorOverLife.Evaluate(particle.age) * tint;
        const float size = particle.size * settings.sizeOverLife.Evaluate(particle.age);
        if (settings.look != ParticleLook::Mesh) {
            // Quads are built around a transformed centre, so they can face the view whatever the
            // rotation in `toList`; meshes take the whole matrix.
            const Vec3 center = toList * Vec4(particle.position, 1);
            const auto [right, up] = QuadAxes(particle, size * scale / 2, toList, list.GetView());
            list.AddQuad({.sprite = settings.sprite.get(), .additive = settings.additive},
                         {{{center - right - up, {0, 0}, color},
                           {center - right + up, {0, 1}, color},
                           {center + right + up, {1, 1}, color},
                           {center + right - up, {1, 0}, color}}});
        } else if (settings.mesh && !drawnByOwner && size > 0) {
            const Mat4 pose = Compose(particle.position, glm::angleAxis(particle.angle, particle.axis), Vec3(size));
            list.AddMesh(*settings.mesh, settings.material.get(), toList * pose, color);
        }
    }
}

// Returns the half-width and half-height vectors that `DrawInto` adds to and subtracts from the
// centre.
std::pair<Vec3, Vec3> ParticleSystem::QuadAxes(const Particle& particle, float halfSize, const Mat4& toList,
                                               const View& view) const {
    if (settings.look == ParticleLook::Stretched) {
        const Vec3 velocity = toList * Vec4(particle.velocity, 0);
        // There is no side when the particle is at rest or flies straight along the view, and it
        // is then drawn as a billboard.
        if (const Vec3 side = Normalized(glm::cross(velocity, view.Forward())); side != Vec3()) {
            // The half-height gains half the stretch, so the quad gains all of it: a speed of 10
            // with 0.05 adds 0.5 to its length.
            return {side * halfSize, glm::cross(view.Forward(), side) * halfSize + velocity * (settings.stretch / 2)};
        }
    }
    const auto [x, y] = settings.look == ParticleLook::Flat
                            ? AxesAcross(Normalized(Vec3(toList * Vec4(particle.axis, 0))))
                            : std::pair(view.Right(), view.Up());
    const float cosine = std::cos(particle.angle) * halfSize;
    const float sine = std::sin(particle.angle) * halfSize;
    // The cosine narrows the quad to nothing and then turns negative, which mirrors the sprite as
    // if its back were showing. It follows the angle, so without spin nothing flips.
    const float width = settings.look == ParticleLook::Flutter ? std::cos(particle.angle * FlutterRate) : 1;
    return {(x * cosine + y * sine) * width, y * cosine - x * sine};
}

} // namespace bw
