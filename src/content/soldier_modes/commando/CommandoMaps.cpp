/*
 * Turns a commando map's data file into a CommandoLayout, and that layout into the rounds and
 * spawn points of a CommandoMap. Reading checks keys and ranges and resolves post names to
 * positions, so that building works from plain values. A wave becomes one round, and an enemy in
 * it becomes a spawn point paired with a function that builds the body on demand. The tactics
 * belong to the whole map and are copied onto its spawn points.
 */
#include "content/soldier_modes/commando/CommandoMaps.h"

#include "content/art/figure/Figure.h"
#include "content/soldier_modes/framework/Combatants.h"
#include "content/soldier_modes/framework/MapPlace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/DataNode.h"
#include "soldier_modes/commando/CommandoEnemy.h"
#include "soldier_modes/commando/CommandoMap.h"
#include "soldier_modes/commando/CommandoSpawnPoint.h"
#include "soldier_modes/framework/damage/EnemyRagdoll.h"

namespace bw {
namespace {

constexpr float BodySeconds = 1.8F;

// An entry names its post instead of holding coordinates, so several enemies can share one. The
// names allowed are the keys of the posts table; Choice yields an index into that list, which is
// turned back into the key for the lookup.
CommandoLayout::Enemy ReadEnemy(const DataNode& entry, const DataNode& posts) {
    entry.AllowOnly({"post", "hide", "look"});
    const std::vector<std::string> names = posts.Keys();
    const DataNode post = posts.Table(names.at(entry.Choice<std::size_t>("post", names)));
    post.AllowOnly({"at", "step", "from"});
    return {.kind = ReadEnemyLook(entry),
            .at = post.Vector3("at"),
            .step = post.Vector3("step"),
            .from = post.Vector3("from"),
            .hideSeconds = entry.Float("hide", AtLeast(0))};
}

/// The next wave takes the same posts, and a body lying there would pass for a crouching enemy.
void ClearAwayWhenDead(const EnemyFigure& figure) {
    // The lambdas hold the rig by reference, so it must still exist when they run. The hips are
    // read when the delay ends, because the body may have moved since the enemy died.
    figure.health.OnEnemyDie.Subscribe(&figure.rig, [&rig = figure.rig] {
        DelayedCall(&rig, BodySeconds, [&rig] {
            Instantiate(Effects::OneShot(Effect::Dust), rig.joints[FigureJoint::Hips]->Position());
            rig.object.SetActive(false);
        });
    });
}

CommandoEnemy& BuildCommandoEnemy(SceneObject& root, EnemyKind kind) {
    const EnemyFigure figure = BuildEnemy(root, {.kind = kind});
    ClearAwayWhenDead(figure);
    figure.ragdoll.CommandoOnlyInvincible();
    figure.rig.animator->AddState(FigureState("idle", FigureClip::Crouch));
    figure.rig.animator->AddState(FigureState("IdleTrigger", FigureClip::Crouch));
    figure.rig.animator->AddState(FigureState("FireTrigger", FigureClip::Fire, "aim"));
    auto& enemy = root.Add<CommandoEnemy>();
    enemy.bulletSpawnPoint = figure.rig.muzzle;
    enemy.bulletMuzzleParticle = Effects::Add(figure.rig.muzzle->object, Effect::MuzzleFlash);
    return enemy;
}

CommandoSpawnPoint& AddSpawnPoint(SceneObject& map, const CommandoLayout::Enemy& enemy, const CommandoLayout& layout) {
    auto& point = map.AddChild("SpawnPoint", enemy.at).Add<CommandoSpawnPoint>();
    // JumpFrom is a child of the spawn point, so its map position is made relative to the post: at
    // [-9, 0, 40] and from [-28, 0, 46] give [-19, 0, 6]. The step below is already an offset and
    // passes unchanged.
    point.jumpFromPoint = point.object.AddChild("JumpFrom", enemy.from - enemy.at).transform;
    point.moveTo = enemy.step;
    point.hideDuration = enemy.hideSeconds;
    point.revealDuration = layout.revealSeconds;
    point.weightedFireChances = layout.bursts;
    point.hitChance = layout.hitChance;
    point._baseDamage = layout.damage;
    return point;
}

} // namespace

std::size_t CommandoLayout::EnemyCount() const {
    std::size_t count = 0;
    for (const std::vector<Enemy>& wave : waves) {
        count += wave.size();
    }
    return count;
}

CommandoLayout ReadCommandoMap(const DataNode& file) {
    AllowMapKeys(file, {"tactics", "posts", "wave"});
    const DataNode tactics = file.Table("tactics");
    tactics.AllowOnly({"damage", "hit_chance", "reveal", "bursts"});
    CommandoLayout layout;
    layout.damage = tactics.Float("damage", AtLeast(0));
    layout.hitChance = tactics.Float("hit_chance", Between(0, 1));
    layout.revealSeconds = tactics.Float("reveal", AtLeast(0));
    // With at least one burst, and no weight below 1, the weighted choice has something to pick
    // from and a sum above zero.
    for (const DataNode& burst : tactics.Items("bursts", AtLeast(1))) {
        burst.AllowOnly({"shots", "weight"});
        layout.bursts.push_back({burst.Int("shots", AtLeast(0)), burst.Int("weight", AtLeast(1))});
    }
    for (const DataNode& wave : file.Items("wave")) {
        wave.AllowOnly({"enemies"});
        layout.waves.emplace_back();
        for (const DataNode& entry : wave.Items("enemies", AtLeast(1))) {
            layout.waves.back().push_back(ReadEnemy(entry, file.Table("posts")));
        }
    }
    return layout;
}

ModMap& BuildCommandoMap(SceneObject& root, const CommandoLayout& layout) {
    auto& map = root.Add<CommandoMap>();
    for (const std::vector<CommandoLayout::Enemy>& wave : layout.waves) {
        CommandoMap::CommandoRound& round = map._rounds.emplace_back();
        for (const CommandoLayout::Enemy& enemy : wave) {
            // The builder captures the kind by value and nothing else, so it stays usable after
            // the layout is gone.
            round.Enemies.push_back(
                {AddSpawnPoint(root, enemy, layout),
                 [kind = enemy.kind](SceneObject& body) -> CommandoEnemy& { return BuildCommandoEnemy(body, kind); }});
        }
    }
    return map;
}

} // namespace bw
