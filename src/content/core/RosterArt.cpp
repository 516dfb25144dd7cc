/*
 * Connects the roster's data to what the scenes show. InstallRosterArt checks the gear file, then
 * walks the soldiers in SoldiersHolder and writes a model builder and a picture into each soldier,
 * weapon and piece of gear. RegisterMission later writes into the same records: the soldier's
 * mission and the bullet of its weapons. The builders run only when an object is wanted, so they
 * see the data as it is at that moment.
 */
#include "content/core/RosterArt.h"

#include "content/art/Effects.h"
#include "content/art/guns/Guns.h"
#include "content/art/soldiers/GearSets.h"
#include "content/core/SoldierModels.h"
#include "core/soldiers/SoldiersHolder.h"
#include "engine/storage/DataNode.h"

#include <fmt/core.h>

namespace bw {
namespace {

/// Refuses a set of gear.toml that no model can show.
void CheckGearLooks() {
    const DataNode gear = LoadData("gear");
    // Only the check matters here and in the loop below, so the chosen values are thrown away.
    static_cast<void>(gear.Table("starting").Choice("look", {"standard"}));
    std::vector<std::string_view> looks;
    std::ranges::transform(GearSets(), std::back_inserter(looks), &Outfit::id);
    for (const DataNode& set : gear.Items("set")) {
        static_cast<void>(set.Choice("look", looks));
    }
}

SoldierItem& BuildWeapon(SceneObject& root, const std::string& gunId, const SoldierWeaponData& data) {
    BuildGun(root, gunId);
    root.name = gunId;
    auto& weapon = root.Add<SoldierWeapon>();
    weapon.SoldierBullet = data.bulletPrefab;
    // The flash hangs from the first child of the root, so BuildGun has to come before this line.
    weapon.MuzzleParticle = Effects::Add(root.transform.Child(0).object, Effect::MuzzleFlash);
    return weapon;
}

void InstallWeaponArt(const Soldier& soldier) {
    int tier = 0;
    for (SoldierItemData* item : soldier.weaponList) {
        // Tiers count from 1 in the order of weaponList: the second weapon gets the soldier's id
        // followed by "_2". Reordering the list therefore gives the weapons other models.
        const std::string gunId = fmt::format("{}_{}", SoldierId(soldier.soldierType), ++tier);
        if (!HasGun(gunId)) {
            LoadData("weapons/soldier").Fail(gunId, fmt::format("a model for \"{}\"", item->ItemName));
        }
        const auto& data = dynamic_cast<const SoldierWeaponData&>(*item);
        // The id is copied but the data is held by reference, so the item must outlive its prefab.
        // In return, a bullet registered after this line still reaches weapons built later.
        item->ItemPrefab = [gunId, &data](SceneObject& root) -> SoldierItem& { return BuildWeapon(root, gunId, data); };
        item->ButtonSprite = GunPicture(gunId);
    }
}

void InstallGearArt(const Soldier& soldier) {
    for (SoldierItemData* item : soldier.gearList) {
        const auto& gear = dynamic_cast<const SoldierGearData&>(*item);
        item->ItemPrefab = [](SceneObject& root) -> SoldierItem& { return root.Add<SoldierGear>(); };
        item->ButtonSprite = GearPicture(soldier.soldierType, gear.SoldierItemType, gear.GearName);
    }
}

} // namespace

void InstallRosterArt() {
    CheckGearLooks();
    for (Soldier* soldier : Use<SoldiersHolder>().Soldiers) {
        const SoldierType type = soldier->soldierType;
        soldier->soldierSprite = SoldierPortrait(type);
        soldier->soldierModel = [type](SceneObject& root) -> SoldierItemController& {
            return BuildSoldierModel(root, type);
        };
        InstallWeaponArt(*soldier);
        InstallGearArt(*soldier);
    }
}

void RegisterMission(SoldierType type, Template<SoldierModeController> mission, const Template<SoldierBullet>& bullet) {
    Soldier& soldier = Use<SoldiersHolder>().Get(type);
    soldier.soldierModeController = std::move(mission);
    for (SoldierItemData* weapon : soldier.weaponList) {
        // All of the soldier's weapons get the same bullet, and a later call replaces it. An item
        // of another type makes the cast throw.
        dynamic_cast<SoldierWeaponData&>(*weapon).bulletPrefab = bullet;
    }
}

} // namespace bw
