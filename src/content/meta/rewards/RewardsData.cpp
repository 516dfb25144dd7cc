/*
 * Reads the reward data once into plain structs and checks it on the way, so that the screens can
 * rely on its limits. The constructor hands each table to ReadChest, which calls ReadReward for
 * each row, which calls ReadBundle for a set of gear. Each chest also gets a function that builds
 * its model with the opening animation.
 */
#include "content/meta/rewards/RewardsData.h"

#include "content/art/Treasures.h"
#include "core/equipment/SoldierItemData.h"
#include "core/soldiers/SoldiersHolder.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/storage/DataNode.h"
#include "meta/base_building/BaseBuildingScreen.h"

namespace bw {
namespace {

/// It drops in, rattles, crouches and throws its lid back.
SharedClip OpeningClip() {
    // The track names must match the objects that the chest's prefab builds. `body` refers into
    // the clip, so its keys are finished before the Lid track is asked for.
    AnimationClip clip{.length = 1.15F};
    JointTrack& body = clip.Track("Chest");
    body.positions = {{0, {0, 2.5F, 0}}, {0.12F, {0, 1.6F, 0}}, {0.2F, {}},
                      {0.95F, {}},       {1.05F, {0, 0.7F, 0}}, {1.15F, {}}};
    // The squashes widen the chest as they flatten it, which roughly keeps its volume: 1.16 x 0.78
    // x 1.16 is about 1.05. The equal keys at 0.36 and 0.8 hold full size during the rattle.
    body.scales = {{0, Vec3(0.6F)},
                   {0.2F, Vec3(1)},
                   {0.27F, {1.15F, 0.82F, 1.15F}},
                   {0.36F, Vec3(1)},
                   {0.8F, Vec3(1)},
                   {0.93F, {1.16F, 0.78F, 1.16F}},
                   {1.05F, {0.94F, 1.12F, 0.94F}},
                   {1.15F, Vec3(1)}};
    body.rotations = {{0.38F, {}}};
    // Each swing goes the other way and further: -1.6 at 0.44, 3.2 at 0.50, up to 9.6 at 0.74. The
    // upright key at 0.8 is one more step of 0.06.
    for (int shake = 1; shake <= 6; ++shake) {
        const auto count = static_cast<float>(shake);
        body.rotations.push_back({0.38F + 0.06F * count, Euler(0, 0, (shake % 2 == 0 ? 1.6F : -1.6F) * count)});
    }
    body.rotations.push_back({0.8F, {}});
    // The lid stays shut until the hop starts at 0.95, swings 12 too far and settles as the body
    // lands.
    clip.Track("Lid").rotations = {
        {0.95F, {}}, {1.08F, Euler(ChestOpenPitch + 12, 0, 0)}, {1.15F, Euler(ChestOpenPitch, 0, 0)}};
    return std::make_shared<const AnimationClip>(std::move(clip));
}

// Filters its own copy of the shared list; the pieces themselves are not owned. A set that matches
// nothing is broken data, not an empty bundle.
std::vector<SoldierItemData*> ReadBundle(const DataNode& row) {
    const std::string set = row.String("set");
    std::vector<SoldierItemData*> pieces = Use<SoldiersHolder>().SharedGear();
    std::erase_if(pieces, [&](auto* piece) { return dynamic_cast<const SoldierGearData&>(*piece).GearName != set; });
    if (pieces.empty()) {
        row.Fail("set", "the look of a set in gear.toml");
    }
    return pieces;
}

// The type decides which other key is read; types that need neither keep the defaults.
ChestRewardData ReadReward(const DataNode& row) {
    row.AllowOnly({"type", "amount", "set"});
    ChestRewardData reward{row.Choice<ChestItemType>("type", ChestItemTypeNames)};
    if (IsCurrency(reward.ItemType) || reward.ItemType == ChestItemType::SoldierCard) {
        reward.Amount = row.Int("amount", AtLeast(1));
    } else if (reward.ItemType == ChestItemType::SoldierGearBundle) {
        reward.BundleItems = ReadBundle(row);
    }
    return reward;
}

ConstantChestReward ReadChest(const DataNode& entry) {
    entry.AllowOnly({"name", "description", "trim", "price", "rewards"});
    const auto trim = entry.Choice<ChestTrim>("trim", {"wood", "iron", "gold", "gem", "army", "skull"});
    ConstantChestReward chest;
    chest.ChestName = entry.String("name");
    chest.Description = entry.String("description", "");
    chest.Price = entry.Int("price", 0, AtLeast(0));
    chest.ChestSprite = ChestPicture(trim);
    chest.ChestPrefab = [trim](SceneObject& root) -> ClipPlayer& {
        SceneObject& body = root.AddChild("Chest");
        BuildChest(body, trim);
        // Set after BuildChest, so that the clip finds its "Chest" track's object whatever name
        // the builder leaves.
        body.name = "Chest";
        return root.Add<ClipPlayer>(OpeningClip());
    };
    for (const DataNode& row : entry.Items("rewards", AtLeast(1))) {
        chest._chestRewards.push_back(ReadReward(row));
    }
    return chest;
}

std::vector<int> ReadCounts(const DataNode& file, std::string_view key, Limits length) {
    // Called only to check the list's length; the limit in the next call is for each value.
    file.Items(key, length);
    return file.Ints(key, AtLeast(1));
}

} // namespace

RewardsData::RewardsData() : RewardsData(LoadData("lobby/rewards")) {}

RewardsData::RewardsData(const DataNode& file)
    : goldenChest(ReadChest(file.Table("golden_chest"))), skullChest(ReadChest(file.Table("skull_chest"))),
      baseChest(ReadChest(file.Table("base_chest"))), goldenAdGoal(file.Int("golden_ad_goal", AtLeast(1))),
      skullThresholds(ReadCounts(file, "skull_thresholds", AtLeast(1))),
      stageRequirements(ReadCounts(file, "stage_stars",
                                   Between(BaseBuildingScreen::TotalStageCount, BaseBuildingScreen::TotalStageCount))) {
    // ShopScreen.cpp has three shelf colours, so raise this limit only together with them.
    for (const DataNode& entry : file.Items("shop_chest", Between(1, 3))) {
        shopChests.push_back(ReadChest(entry));
    }
    for (const DataNode& row : file.Items("wheel", Between(4, 12))) {
        // A slice of the wheel carries just an icon, a type and an amount, so a bundle's pieces
        // would be lost there.
        if (!IsCurrency(wheelPrizes.emplace_back(ReadReward(row)).ItemType)) {
            row.Fail("type", "a currency");
        }
    }
    for (const DataNode& entry : file.Items("event", AtLeast(1))) {
        events.push_back({entry.Int("level", AtLeast(2)), entry.Choice<SoldierType>("soldier", SoldierTypeNames),
                          entry.String("title"), entry.String("text")});
    }
    for (const DataNode& name : file.Items("bases", AtLeast(1))) {
        bases.push_back(ReadBasePlan("bases/" + name.String()));
    }
}

} // namespace bw
