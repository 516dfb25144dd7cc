/*
 * Turns an `Effect` into particle systems. `Recipe` picks the function that lists the effect's
 * emitters, and `Build` puts the first on the root and the others on children, drawn in list
 * order. The recipes start from a few shared bases, such as `Puffs`, `Pieces` and `Streaks`, and
 * then overwrite single settings, so a change to a base reaches every recipe that does not
 * override it. `Add`, `Reusable` and `OneShot` all go through `Build` and differ in where the
 * effect lives and how it starts.
 */
#include "content/art/Effects.h"

#include "content/art/EffectShapes.h"
#include "content/art/Palette.h"

namespace bw::Effects {
namespace {

using Emitters = std::vector<ParticleSettings>;
using Palette::Darker;
using Palette::Lighter;
using Palette::White;

// Gravity for solid bits. `Pieces` also derives its lifetime from it, so changing it alters how
// long they last as well as how fast they drop.
constexpr float Fall = 30;
const Spread AnyAngle{0, 360};

// Keys are age, from 0 to 1, and a factor on the size. Ending at 0 lets a cloud vanish without a
// fade.
AnimationCurve Swell() {
    return {{0, 0.45F}, {0.2F, 1}, {0.55F, 0.8F}, {1, 0}};
}

AnimationCurve ShrinkLate() {
    return {{0.6F, 1}, {1, 0}};
}

// White leaves the particle's own colour as it is, so only the alpha changes with age.
Gradient FadeFrom(float age) {
    return {{age, White}, {1, White.WithAlpha(0)}};
}

/// Round clouds that fly out about `reach`, swell and shrink away.
ParticleSettings Puffs(int count, float size, float reach, float seconds, std::vector<Color> colors) {
    // Treats drag as a rate of decay: the top speed divided by the drag is `reach`, and about 2%
    // of the speed (e to the -4) is left after `seconds`. A reach of 1.1 in 0.4 seconds gives a
    // drag of 10 and a top speed of 11.
    const float drag = 4 / seconds;
    return {.burst = count,
            .radius = reach * 0.2F,
            .lifetime = {seconds * 0.7F, seconds},
            .speed = {reach * drag * 0.5F, reach * drag},
            .size = {size * 0.6F, size},
            .angle = AnyAngle,
            .spin = {-90, 90},
            .drag = drag,
            .colors = std::move(colors),
            .sizeOverLife = Swell(),
            .look = ParticleLook::Mesh,
            .mesh = EffectShapes::Puff()};
}

/// Solid bits that are tossed up and tumble down.
ParticleSettings Pieces(MeshPtr mesh, int count, float size, float speed, Color color) {
    // Somewhat less than the 2 * speed / Fall that a straight throw takes to come back, plus a
    // fixed 0.2. At speed 11 this is 0.71 seconds against 0.73.
    const float seconds = 0.2F + 1.4F * speed / Fall;
    return {.burst = count,
            .shape = EmitterShape::Cone,
            .coneAngle = 55,
            .radius = size,
            .lifetime = {seconds * 0.7F, seconds},
            .speed = {speed * 0.5F, speed},
            .size = {size * 0.55F, size},
            .angle = AnyAngle,
            .spin = {250, 650},
            .gravity = Fall,
            .drag = 1,
            .colors = {color, color, Lighter(color, 0.3F), Darker(color, 0.2F)},
            .sizeOverLife = ShrinkLate(),
            .look = ParticleLook::Mesh,
            .mesh = std::move(mesh)};
}

// The round dot becomes a streak through the stretched look, so `width` is the size across and the
// length comes from the motion.
ParticleSettings Streaks(int count, float width, float speed, Color color) {
    return {.burst = count,
            .lifetime = {0.2F, 0.4F},
            .speed = {speed * 0.5F, speed},
            .size = {width * 0.7F, width},
            .gravity = Fall / 2,
            .drag = 5,
            .colors = {color, Lighter(color, 0.4F)},
            .sizeOverLife = {{0.4F, 1}, {1, 0.1F}},
            .look = ParticleLook::Stretched,
            .sprite = EffectShapes::Dot()};
}

// A single particle that stays with the emitter. It starts at three quarters of its size and peaks
// early, so it reads as a pop even when it lasts only a few frames.
ParticleSettings Flash(float size, float seconds, Color color) {
    return {.burst = 1,
            .lifetime = seconds,
            .size = size,
            .angle = AnyAngle,
            .followsEmitter = true,
            .colors = {color},
            .sizeOverLife = {{0, 0.75F}, {0.35F, 1}, {1, 0.3F}},
            .sprite = EffectShapes::Bang()};
}

// `size` is the final size, since the curve ends at 1. A wave of 15 starts at 2.25, has reached
// 11.25 after 35% of its life, and from then on fades while it grows more slowly.
ParticleSettings Wave(ParticleLook look, float size, float seconds, Color color) {
    return {.burst = 1,
            .lifetime = seconds,
            .size = size,
            .colors = {color},
            .colorOverLife = FadeFrom(0.35F),
            .sizeOverLife = {{0, 0.15F}, {0.35F, 0.75F}, {1, 1}},
            .look = look,
            .sprite = EffectShapes::Ring()};
}

// Borrows the motion of `Puffs`. That base draws a mesh, so the look has to change along with the
// sprite. The narrower angles start the stars nearly upright.
ParticleSettings Stars(SpritePtr sprite, int count, float size, float reach, Color color) {
    ParticleSettings stars = Puffs(count, size, reach, 0.7F, {color, color, Lighter(color, 0.55F)});
    stars.angle = {-20, 20};
    stars.look = ParticleLook::Billboard;
    stars.sprite = std::move(sprite);
    return stars;
}

// Works on its own copy. It replaces the shape and cone angle that the base chose, so a caller's
// own cone angle must be set after this call.
ParticleSettings Aimed(ParticleSettings emitter, Vec3 direction, float coneAngle) {
    emitter.shape = EmitterShape::Cone;
    emitter.direction = direction;
    emitter.coneAngle = coneAngle;
    return emitter;
}

ParticleSettings InRing(ParticleSettings emitter) {
    emitter.shape = EmitterShape::Ring;
    // Needs `speed.max` to be set already. Speeds between 80% and 100% of it keep the ring
    // together, where the 50% that `Puffs` allows would smear it.
    emitter.speed.min = emitter.speed.max * 0.8F;
    return emitter;
}

/// Turns a burst into a steady stream.
ParticleSettings Endless(ParticleSettings emitter, float rate) {
    // Replaces the base's burst count, which is why the endless recipes pass 0 to `Puffs` or
    // `Stars`. One particle comes at once and the rate supplies the others.
    emitter.burst = 1;
    emitter.rate = rate;
    emitter.loop = true;
    return emitter;
}

Emitters HitPuff(Color color) {
    return {Puffs(6, 1.1F, 1.1F, 0.4F, {White, Lighter(color, 0.7F)}),
            Pieces(EffectShapes::Brick(), 6, 0.5F, 11, color), Flash(3.2F, 0.18F, Palette::Yellow)};
}

Emitters Sparks(Color color) {
    return {Aimed(Streaks(12, 0.28F, 18, color), Axis::Forward, 75), Flash(1.8F, 0.1F, color), Flash(1, 0.1F, White)};
}

Emitters ToyPieces(Color color) {
    return {Pieces(EffectShapes::Brick(), 16, 1, 17, color), Puffs(7, 1.9F, 1.8F, 0.5F, {White})};
}

Emitters MuzzleFlash(Color color) {
    ParticleSettings jet = Aimed(Streaks(5, 0.75F, 30, color), Axis::Forward, 14);
    // Much shorter than the lifetime `Streaks` gives, which keeps the fast jet close to the
    // barrel.
    jet.lifetime = {0.06F, 0.09F};
    jet.drag = 10;
    // The jet stays with the moving gun. The smoke does not follow and is left behind; its
    // negative gravity makes it rise.
    jet.followsEmitter = true;
    ParticleSettings smoke = Aimed(Puffs(2, 0.45F, 1.2F, 0.3F, {White}), Axis::Forward, 20);
    smoke.delay = 0.05F;
    smoke.gravity = -8;
    return {smoke, jet, Flash(1.9F, 0.08F, color), Flash(1.1F, 0.08F, Palette::Cream)};
}

Emitters ShellCasing(Color color) {
    ParticleSettings casing = Aimed(Pieces(EffectShapes::Casing(), 1, 0.45F, 10, color), {1, 1.2F, -0.2F}, 12);
    // A single case leaves from the exact origin and at a fixed size, in place of the scatter
    // `Pieces` sets up for a handful of bits.
    casing.radius = 0;
    casing.size = 0.45F;
    return {casing};
}

// `color` tints only the fireball; the other layers keep fixed colours. The order is back to
// front, so the two flashes cover everything at first and uncover the fireball as they end.
Emitters Explosion(Color color) {
    ParticleSettings fireball = Puffs(12, 3.8F, 4.4F, 0.6F, {color, Palette::Amber, Palette::Yellow});
    fireball.mesh = EffectShapes::Flame();
    fireball.gravity = -10;
    // Multiplies the particle colours, so each flame cools towards copper from its own starting
    // colour.
    fireball.colorOverLife = {{0.3F, White}, {1, Palette::Copper}};
    ParticleSettings embers = Pieces(EffectShapes::Shard(), 12, 1.5F, 30, Palette::Yellow);
    embers.coneAngle = 75;
    embers.lifetime = {0.4F, 0.7F};
    // Pale and brief, since the next target is often behind it.
    ParticleSettings smoke = Aimed(Puffs(8, 3, 4.6F, 1, {Palette::Rock, Palette::Concrete}), Axis::Up, 85);
    // Equal to the lifetime of the longer flash, so the smoke starts as that flash ends.
    smoke.delay = 0.24F;
    smoke.gravity = -14;
    return {fireball,
            smoke,
            embers,
            Pieces(EffectShapes::Brick(), 8, 0.8F, 24, Palette::Charcoal),
            Wave(ParticleLook::Flat, 15, 0.4F, Palette::Cream),
            Streaks(16, 0.5F, 52, Palette::Amber),
            Flash(16, 0.24F, Palette::Yellow),
            Flash(11, 0.2F, White)};
}

Emitters Smoke(Color color) {
    ParticleSettings smoke = Aimed(Puffs(0, 2.4F, 2, 2.2F, {color, Lighter(color, 0.2F)}), Axis::Up, 25);
    smoke.gravity = -7;
    // Replaces the quick swell of `Puffs` with slow growth, so the column widens as it climbs. At
    // 7 a second and lifetimes from 1.54 to 2.2 seconds, about 11 to 15 clouds are alive at a
    // time.
    smoke.sizeOverLife = {{0, 0.25F}, {0.55F, 1}, {1, 0}};
    return {Endless(smoke, 7)};
}

Emitters Fire(Color color) {
    // White particles leave the whole colour to the gradient below, which runs from near yellow
    // through `color` to a darker product with copper. The flames do not follow the emitter, so
    // they trail behind it when it moves.
    ParticleSettings flames = Aimed(Puffs(0, 1.5F, 1, 0.6F, {White}), Axis::Up, 15);
    flames.radius = 0.5F;
    flames.gravity = -32;
    flames.mesh = EffectShapes::Flame();
    flames.colorOverLife = {{0.1F, Lerp(color, Palette::Yellow, 0.85F)}, {0.45F, color}, {1, color * Palette::Copper}};
    return {Endless(flames, 24)};
}

Emitters Dust(Color color) {
    // `InRing` must wrap the finished puffs, as it reads their speed. Here the top speed is 2.4 *
    // 4 / 0.6 = 16, so the ring leaves at 12.8 to 16.
    ParticleSettings dust = InRing(Puffs(12, 1.6F, 2.4F, 0.6F, {color, Lighter(color, 0.5F)}));
    dust.gravity = -9;
    return {dust};
}

Emitters Splash(Color color) {
    ParticleSettings drops = Aimed(Pieces(EffectShapes::Puff(), 16, 0.7F, 16, Lighter(color, 0.5F)), Axis::Up, 24);
    return {drops, InRing(Puffs(9, 1.1F, 1.2F, 0.5F, {White})), Wave(ParticleLook::Flat, 6, 0.8F, White)};
}

Emitters GlassShards(Color color) {
    ParticleSettings shards = Pieces(EffectShapes::Shard(), 18, 1.1F, 11, color);
    shards.coneAngle = 110;
    return {shards, Stars(EffectShapes::Glint(), 5, 1.2F, 2.2F, White)};
}

Emitters Sparkle(Color color) {
    return {Wave(ParticleLook::Billboard, 3, 0.3F, Lighter(color, 0.3F)),
            Stars(EffectShapes::Glint(), 9, 1.4F, 2, color)};
}

Emitters Twinkle(Color color) {
    ParticleSettings stars = Stars(EffectShapes::Glint(), 0, 1.1F, 0.3F, color);
    // Scatters the stars widely, since a reach of 0.3 hardly moves them. The size curve starts at
    // 0 so that they do not pop into view.
    stars.radius = 2;
    stars.followsEmitter = true;
    stars.sizeOverLife = {{0, 0}, {0.4F, 1}, {1, 0}};
    return {Endless(stars, 8)};
}

Emitters Glow(Color color) {
    // Each copy fades in as the one before fades out, so the light is steady.
    const auto layer = [](SpritePtr sprite, float size, Color tint) {
        // A copy lives 2 seconds and a new one starts each second. It is full from 0.4 to 1.0
        // seconds and gone by 1.5, while the next fades in from 1.0 to 1.4.
        return Endless(
            {.lifetime = 2,
             .size = size,
             .angle = AnyAngle,
             .spin = 22,
             .followsEmitter = true,
             .colors = {tint},
             .colorOverLife = {{0, White.WithAlpha(0)}, {0.2F, White}, {0.5F, White}, {0.75F, White.WithAlpha(0)}},
             .sprite = std::move(sprite)},
            1);
    };
    // Rays first, so that the halo and stars lie over them. `Twinkle` returns a single emitter,
    // which `front` takes out of its list.
    return {layer(EffectShapes::Rays(), 8, color.WithAlpha(0.7F)), layer(EffectShapes::Halo(), 5, Lighter(color, 0.5F)),
            Twinkle(Lighter(color, 0.5F)).front()};
}

// Takes the optional itself, unlike the other recipes, because having no colour here means a mix
// of six and not one usual colour.
Emitters Confetti(const std::optional<Color>& color) {
    using namespace Palette;
    return {{.burst = 70,
             .shape = EmitterShape::Cone,
             .coneAngle = 45,
             .lifetime = {1.6F, 2.6F},
             .speed = {16, 44},
             .size = {0.38F, 0.58F},
             .angle = AnyAngle,
             .spin = {150, 380},
             .gravity = 10,
             .drag = 3,
             .colors = color ? std::vector{*color, Lighter(*color)} : std::vector{Blue, Green, Brass, Red, Gem, Pink},
             .sizeOverLife = {{0.8F, 1}, {1, 0}},
             .look = ParticleLook::Flutter}};
}

Emitters Upgrade(Color color) {
    ParticleSettings halo = Wave(ParticleLook::Billboard, 7, 0.35F, Lighter(color, 0.6F));
    // `Wave` sets the ring sprite; swapping it gives a soft disc that grows and fades in the same
    // way.
    halo.sprite = EffectShapes::Halo();
    ParticleSettings streaks = Streaks(12, 0.25F, 22, Lighter(color, 0.3F));
    // Without gravity the streaks fly out evenly on all sides, where `Streaks` would let them sag.
    streaks.gravity = 0;
    return {halo, Wave(ParticleLook::Billboard, 6.5F, 0.45F, color), streaks,
            Stars(EffectShapes::Star(), 10, 1.2F, 3.6F, color)};
}

Emitters Alert(Color color) {
    constexpr float Beat = 0.5F;
    // A mark lives 0.55 seconds and the next comes after 0.5, so there is no gap between them. At
    // 90% of its life, 0.495 seconds, the old one is back at the 0.85 with which the new one
    // starts, which hides the change.
    return {Endless({.lifetime = Beat * 1.1F,
                     .size = 2,
                     .followsEmitter = true,
                     .colors = {color},
                     .sizeOverLife = {{0, 0.85F}, {0.25F, 1.1F}, {0.9F, 0.85F}},
                     .sprite = EffectShapes::AlertMark()},
                    1 / Beat)};
}

/// The emitters of an effect, those in front last.
Emitters Recipe(Effect effect, const std::optional<Color>& color) {
    struct Row {
        Effect effect;
        Emitters (*make)(Color);
        Color usualColor;
    };
    // An effect other than `Confetti` must have a row, because the lookup below uses its result
    // without a check. The usual colour of `Alert` is white so that the badge keeps its own red
    // and dark rim.
    static constexpr Row Rows[] = {
        {Effect::HitPuff, HitPuff, Palette::Red},
        {Effect::Sparks, Sparks, Palette::Amber},
        {Effect::ToyPieces, ToyPieces, Palette::Red},
        {Effect::MuzzleFlash, MuzzleFlash, Palette::Amber},
        {Effect::ShellCasing, ShellCasing, Palette::Brass},
        {Effect::Explosion, Explosion, Palette::Orange},
        {Effect::Smoke, Smoke, Palette::Iron},
        {Effect::Fire, Fire, Palette::Orange},
        {Effect::Dust, Dust, Palette::Sand},
        {Effect::Splash, Splash, Palette::Water},
        {Effect::GlassShards, GlassShards, Palette::Glass},
        {Effect::Sparkle, Sparkle, Palette::Brass},
        {Effect::Twinkle, Twinkle, Palette::Yellow},
        {Effect::Glow, Glow, Palette::Brass},
        {Effect::Upgrade, Upgrade, Palette::Brass},
        {Effect::Alert, Alert, White},
    };
    if (effect == Effect::Confetti) {
        return Confetti(color);
    }
    const Row& row = *std::ranges::find(Rows, effect, &Row::effect);
    return row.make(color.value_or(row.usualColor));
}

} // namespace

// Overwrites the local scale of `root`; the child emitters inherit it. The returned system is the
// one on `root`, which stands for the whole effect.
ParticleSystem& Build(SceneObject& root, Effect effect, const EffectLook& look) {
    root.transform.SetLocalScale(look.scale);
    int order = 0;
    for (ParticleSettings& emitter : Recipe(effect, look.color)) {
        SceneObject& holder = order == 0 ? root : root.AddChild("Emitter");
        auto& system = holder.Add<ParticleSystem>(std::move(emitter));
        // Follows the list, so that later emitters draw over earlier ones.
        system.sortingOrder = order++;
        system.drawOnTop = effect == Effect::Alert;
    }
    return root.Require<ParticleSystem>();
}

ParticleSystem& Add(SceneObject& parent, Effect effect, const EffectLook& look, Vec3 localPosition) {
    return Build(parent.AddChild("Effect", localPosition), effect, look);
}

// Captures copies of the effect and look, so the template may outlive the arguments. The recipe is
// made anew for each instance.
Template<ParticleSystem> Reusable(Effect effect, const EffectLook& look) {
    return [effect, look](SceneObject& root) -> ParticleSystem& { return Build(root, effect, look); };
}

// Sets the two flags only on the root's system, after `Build` has filled the object.
Template<ParticleSystem> OneShot(Effect effect, const EffectLook& look) {
    return [effect, look](SceneObject& root) -> ParticleSystem& {
        ParticleSystem& system = Build(root, effect, look);
        system.playOnEnable = true;
        system.destroyWhenDone = true;
        return system;
    };
}

} // namespace bw::Effects
