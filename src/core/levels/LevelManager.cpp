/*
 * Maps a level number to its address and soldier by arithmetic on the selected variant. The
 * variant sets how many levels each soldier takes, and the type, address, playing order and unlock
 * calculations all depend on it, so it has to be set before any of them runs. The addresses and
 * orders come from LevelOrder, whose lists are walked in a circle, so level numbers may grow past
 * their ends. The one piece of passing state is the pending bonus level, set by OpenBonusLevel and
 * used up when an address is requested.
 */
#include "core/levels/LevelManager.h"

#include "core/flow/SceneManagementEvents.h"
#include "core/levels/LevelOrder.h"
#include "core/soldiers/DataTransferObject.h"
#include "core/startup/VariantHandler.h"
#include "engine/Log.h"
#include "engine/publisher/Publisher.h"
#include "engine/scene/Random.h"

#include <set>

namespace bw {
namespace {

constexpr int FirstSoldierUnlockLevel = 2;

// Wraps round in both directions: with 3 addresses turn 4 gives entry 1, and turn -1 gives entry 2
// because of the added count. The list must not be empty, or the remainder divides by zero.
const std::string& InTurn(const std::vector<std::string>& addresses, int turn) {
    const auto count = static_cast<int>(addresses.size());
    return addresses[(turn % count + count) % count];
}

int OnboardingCount() {
    return static_cast<int>(Use<LevelOrder>().onboardingAddresses.size());
}

} // namespace

// The unlock levels are computed from the variant, so it must be set first.
void LevelManager::OnQuillonReady() {
    SetVariant(Use<Publisher>().GetRemoteInt("ShorterLevels"));
    CalculateSoldierUnlockAt();
    VariantHandler::Instance()->GetVariants();
}

void LevelManager::SetVariant(int variant) {
    // Checked before the cast, since a remote value can be any int and the result later indexes
    // the playing orders.
    SelectedVariant = variant == 1 || variant == 2 ? static_cast<ABVariant>(variant) : ABVariant::Variant0;
}

LevelManager::LevelType LevelManager::GetLevelType(int level) const {
    switch (SelectedVariant) {
    case ABVariant::Variant0:
        return LevelType::Long;
    case ABVariant::Variant1:
    case ABVariant::Variant2:
        // In variant 1 with three onboarding levels, levels 6 and 9 are a multiple of 3 past
        // onboarding. Level 3 passes the test too, so GetLevelAddress has to check for onboarding
        // before it looks at this type.
        return (level - OnboardingCount()) % LevelsPerSoldier() == 0 ? LevelType::SoldierLevelEnd : LevelType::Short;
    }
    Log::Error("Something went wrong!");
    return LevelType::Short;
}

std::string LevelManager::GetLevelAddress(int level) {
    const LevelOrder& order = Use<LevelOrder>();
    const LevelType type = GetLevelType(level);
    if (type == LevelType::Long) {
        // Read and cleared in one step, so the next request falls through to the regular lists.
        if (const std::optional<int> bonus = std::exchange(_bonusLevelIndex, std::nullopt)) {
            return InTurn(order.bonusLevelAddresses, *bonus);
        }
        return level <= LevelOrder::TutorialLevels
                   ? InTurn(order.tutorialLevelAddresses, level - 1)
                   : InTurn(order.longLevelAddresses, level - 1 - LevelOrder::TutorialLevels);
    }
    if (level <= LevelOrder::OnboardingLevels) {
        return InTurn(order.onboardingAddresses, level - 1);
    }
    if (type == LevelType::SoldierLevelEnd) {
        return InTurn(order.soldierLevelAddresses, (level - 1) / LevelsPerSoldier() - 1);
    }
    // Soldier levels already passed are taken out so that no short address is skipped. In variant
    // 1, levels 4 and 5 give turns 0 and 1, level 6 is a soldier level, and level 7 gives 4 - 1 -
    // 1 = 2.
    const int sinceOnboarding = level - OnboardingCount();
    const int soldierLevelsPassed = sinceOnboarding / LevelsPerSoldier();
    return InTurn(order.shortLevelAddresses, sinceOnboarding - 1 - soldierLevelsPassed);
}

bool LevelManager::IsBonusAddress(const std::string& address) const {
    return std::ranges::count(Use<LevelOrder>().bonusLevelAddresses, address) > 0;
}

void LevelManager::OpenBonusLevel(int eventIndex) {
    _bonusLevelIndex = eventIndex;
    SceneManagementEvents::OnPlayButtonPressed();
}

SoldierType LevelManager::GetCurrentLevelSoldier(int index) const {
    const std::vector<SoldierType> order = GetSoldierPlayingOrder();
    const int place = std::max(index, 0) / LevelsPerSoldier();
    // Beyond the order the draw is fresh on each call, so two calls for the same level may name
    // different soldiers.
    return place < std::ssize(order) ? order[place] : Random::Stream().Pick(AllSoldierTypes);
}

std::vector<SoldierType> LevelManager::GetSoldierPlayingOrder() const {
    const auto& orders = Use<LevelOrder>().soldierPlayerOrders;
    const auto variant = static_cast<std::size_t>(SelectedVariant);
    return variant < orders.size() ? orders[variant] : std::vector<SoldierType>();
}

void LevelManager::CalculateSoldierUnlockAt() const {
    // Which of a soldier's levels is the first with a mission: the last of three in variant 1, else the first.
    const int missionLevel = SelectedVariant == ABVariant::Variant1 ? SoldierIntervalVariant1 : 1;
    const std::vector<SoldierType> order = GetSoldierPlayingOrder();
    std::set<SoldierType> seen;
    for (int place = 0; place < std::ssize(order); ++place) {
        if (seen.insert(order[place]).second) {
            Soldier& soldier = DataTransferObject::Instance()->GetSoldierByType(order[place]);
            // In variant 1 the soldier in place 1 unlocks at 1 * 3 + 3 = 6, the level that ends in
            // a mission. A soldier's later places are ignored.
            soldier.SetUnlockAt(place == 0 ? FirstSoldierUnlockLevel : place * LevelsPerSoldier() + missionLevel);
        }
    }
}

void LevelManager::AddressToPath() {
    constexpr std::string_view Extension = ".prefab";
    for (std::vector<std::string>* addresses : Use<LevelOrder>().AddressLists()) {
        for (std::string& address : *addresses) {
            // The search resumes at the cut, where the text after the removed extension now
            // begins.
            for (auto at = address.find(Extension); at != std::string::npos; at = address.find(Extension, at)) {
                address.erase(at, Extension.size());
            }
        }
    }
}

int LevelManager::LevelsPerSoldier() const {
    switch (SelectedVariant) {
    case ABVariant::Variant1:
        return SoldierIntervalVariant1;
    case ABVariant::Variant2:
        return SoldierIntervalVariant2;
    default:
        return 1;
    }
}

} // namespace bw
