/*
 * Reads the address lists and playing orders once, at construction, and rejects data that the
 * lookups could not work with. LevelManager can therefore index the lists by remainder without
 * checking them for emptiness.
 */
#include "core/levels/LevelOrder.h"

#include "engine/storage/DataNode.h"

#include <fmt/core.h>

namespace bw {
namespace {

// The default minimum of one address keeps a later remainder by the list's size valid. Tutorial
// and onboarding ask for more, to have one address for each of their levels.
std::vector<std::string> ReadAddresses(const DataNode& table, std::string_view key, int fewest = 1) {
    std::vector<std::string> addresses;
    for (const DataNode& address : table.Items(key, AtLeast(fewest))) {
        addresses.push_back(address.String());
    }
    return addresses;
}

std::vector<SoldierType> ReadPlayingOrder(const DataNode& table, std::string_view key) {
    std::vector<SoldierType> order = table.Choices<SoldierType>(key, SoldierTypeNames);
    for (const SoldierType type : AllSoldierTypes) {
        // Only absence is an error; a soldier may appear several times.
        if (std::ranges::count(order, type) == 0) {
            table.Fail(key, fmt::format("every soldier, but {} would never unlock", ToString(type)));
        }
    }
    return order;
}

} // namespace

LevelOrder::LevelOrder() : LevelOrder(LoadData("level_order")) {}

LevelOrder::LevelOrder(const DataNode& file) {
    const DataNode addresses = file.Table("addresses");
    tutorialLevelAddresses = ReadAddresses(addresses, "tutorial", TutorialLevels);
    longLevelAddresses = ReadAddresses(addresses, "long");
    bonusLevelAddresses = ReadAddresses(addresses, "bonus");
    onboardingAddresses = ReadAddresses(addresses, "onboarding", OnboardingLevels);
    shortLevelAddresses = ReadAddresses(addresses, "short");
    soldierLevelAddresses = ReadAddresses(addresses, "soldier");
    for (std::size_t variant = 0; variant < soldierPlayerOrders.size(); ++variant) {
        // The number in the key is the value of LevelManager::ABVariant, which later serves as the
        // index into this array.
        soldierPlayerOrders[variant] = ReadPlayingOrder(file.Table("playing_order"), fmt::format("variant{}", variant));
    }
}

// The pointers lead to the members themselves, so edits through them change what later lookups
// return.
std::array<std::vector<std::string>*, 6> LevelOrder::AddressLists() {
    return {&tutorialLevelAddresses, &longLevelAddresses,  &bonusLevelAddresses,
            &onboardingAddresses,    &shortLevelAddresses, &soldierLevelAddresses};
}

} // namespace bw
