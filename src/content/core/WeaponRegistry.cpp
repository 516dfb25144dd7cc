/*
 * Supplies the guns shown at the end of a level and the eras they belong to. BuildWeaponRegistry
 * fills the transfer object from the list of gun ids and from WeaponAges, which caches what
 * ReadWeaponAges reads. Reading also checks the eras against the game's balance, so changing the
 * start year, the step or the number of guns can make a valid file fail.
 */
#include "content/core/WeaponRegistry.h"

#include "content/art/guns/Guns.h"
#include "content/art/ui/Skins.h"
#include "core/data/GameBalance.h"
#include "engine/scene/Cached.h"
#include "engine/storage/DataNode.h"

#include <fmt/core.h>

namespace bw {
namespace {

constexpr int LatestYear = 1'000'000;

void RequireAnAgeForEveryGun(const std::vector<WeaponAge>& ages, const DataNode& file) {
    const GameBalance& balance = Use<GameBalance>();
    for (int index = 0; index < std::ssize(LevelEndGunIds()); ++index) {
        // Guns are spaced evenly by index: with a start of 1900 and a step of 10, the third gun
        // (index 2) falls in 1920.
        const int year = balance.StartYear + index * balance.YearsBetweenWeapons;
        // Both ends belong to the era.
        const auto holdsIt = [year](const WeaponAge& age) { return age.startYear <= year && year <= age.endYear; };
        if (std::ranges::none_of(ages, holdsIt)) {
            file.Fail("age", fmt::format("an era for every weapon, but none holds the year {}", year));
        }
    }
}

} // namespace

void BuildWeaponRegistry(SceneObject& root) {
    auto& registry = root.Add<WeaponTransferObject>();
    for (const std::string& id : LevelEndGunIds()) {
        // Both lists grow in the same pass, so one index means the same gun in each.
        registry.LevelEndWeapons.emplace_back([id](SceneObject& gun) { BuildGunFacingBack(gun, id); });
        registry.LevelEndWeaponSprites.push_back(GunPicture(id));
    }
    registry.WeaponAges = WeaponAges();
}

const std::vector<WeaponAge>& WeaponAges() {
    return Cached("weapon_ages", [] { return ReadWeaponAges(LoadData("weapon_ages")); });
}

std::vector<WeaponAge> ReadWeaponAges(const DataNode& file) {
    std::vector<WeaponAge> ages;
    for (const DataNode& age : file.Items("age", AtLeast(1))) {
        // Exactly two entries, which makes the indexing below valid.
        const std::vector<DataNode> years = age.Items("years", Between(2, 2));
        // An era starts after the one before it ends: if that ended in 1909, this one may start in
        // 1910 at the earliest. The first may start at 0. Gaps are allowed here, and the check at
        // the end refuses those that a gun falls into.
        const int startYear = years[0].Int({}, Between(ages.empty() ? 0 : ages.back().endYear + 1, LatestYear));
        ages.push_back({.startYear = startYear,
                        .endYear = years[1].Int({}, Between(startYear, LatestYear)),
                        .ageName = age.String("name"),
                        .Sprite = Skins::Plate(age.Colour("color"), true)});
    }
    RequireAnAgeForEveryGun(ages, file);
    return ages;
}

} // namespace bw
