/*
 * Looks up eras by year and weapons by a clamped index.
 */
#include "core/data/WeaponTransferObject.h"

namespace bw {
namespace {

constexpr int YearsPastEra = 10;

template <class T>
const T& Nearest(const std::vector<T>& items, int index) {
    // An empty list makes the index -1, and `at` then throws.
    return items.at(std::min(std::max(index, 0), static_cast<int>(items.size()) - 1));
}

} // namespace

const WeaponAge* WeaponTransferObject::GetAgeByYear(int year) const {
    // An era from 1900 to 1950 also answers for 1951 to 1960. Where that overlaps the next era,
    // the one listed first wins.
    const auto found = std::ranges::find_if(WeaponAges, [year](const WeaponAge& age) {
        return age.startYear <= year && year <= age.endYear + YearsPastEra;
    });
    return found == WeaponAges.end() ? nullptr : &*found;
}

const Template<>& WeaponTransferObject::GetLevelEndWeaponSafe(int index) const {
    return Nearest(LevelEndWeapons, index);
}

const SpritePtr& WeaponTransferObject::GetLevelEndWeaponSpriteSafe(int index) const {
    return Nearest(LevelEndWeaponSprites, index);
}

} // namespace bw
