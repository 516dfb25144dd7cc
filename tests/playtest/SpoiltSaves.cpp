/*
 * Tests that the game survives damaged saves. PlayForFullSave plays a rich game once and collects
 * its values, PlaySpoiltSave damages a copy of them as the seed says and plays on it, and
 * SpoilCommand does this for a row of seeds. The damage and the drawn options come from one
 * generator in a fixed order, so a seed repeats the same case, and a change in the order of draws
 * changes what later seeds mean.
 */
#include "playtest/SpoiltSaves.h"

#include "core/flow/GameManager.h"
#include "core/save/SaveManager.h"
#include "playtest/Campaign.h"
#include "playtest/Commands.h"
#include "playtest/Monkey.h"
#include "playtest/Scenario.h"

namespace bw {
namespace {

constexpr float MonkeySeconds = 40;
constexpr int ManyBases = 10;
constexpr float ShareOfKeys = 0.3F;
constexpr float ShareOfParts = 0.5F;

constexpr std::array<std::int64_t, 8> Extremes{
    std::numeric_limits<int>::max(), std::numeric_limits<std::int64_t>::min(), -1, 0, 1'000'000, 1000, 64, 12};
/// As they would stand in the file.
constexpr std::array WrongValues{R"("text")", "[]",   "[[1,2],[3]]", "[7,7,7]",
                                 "-1e38",     "true", "{\x7f",       R"({"unixMs":0})"};

/// Keys that a short campaign need not write.
constexpr std::array OtherSaveKeys{"CardResource", "PermanentBulletCount", "AcceptedBulletPackCount",
                                   "OfferedButtonIndex", "SoldierTransitionOfferIndex"};
constexpr std::array OtherPreferences{"SOUND_STATE",       "HAPTIC_STATE",         "EventIndex",
                                      "SkullBarGiftIndex", "LastLevelWeaponOffer", "LastSoldierUnlockAt",
                                      "IncreaseLevel",     "MoneyCollectAmount"};

/// Keeps the value's shape, so that the game reads it, and changes each part for which `pick` gives a number.
void MakeExtreme(SaveValue& value, const std::function<std::optional<std::int64_t>()>& pick) {
    // Lists are changed part by part at any depth, with a new pick for each part; an empty list
    // stays as it is.
    if (auto* list = std::get_if<SaveValue::List>(&value.held)) {
        for (SaveValue& part : *list) {
            MakeExtreme(part, pick);
        }
        return;
    }
    const std::optional<std::int64_t> number = pick();
    if (!number) {
        return;
    }
    if (std::holds_alternative<bool>(value.held)) {
        value.held = *number > 0;
    } else if (std::holds_alternative<std::string>(value.held)) {
        value.held = std::to_string(*number);
    } else if (std::holds_alternative<SaveValue::Date>(value.held)) {
        // Large picks become 2^62 here, so 1'000'000 does but 1000 is kept, and so are the
        // negative ones.
        value = SaveValue::FromText(fmt::format(R"({{"unixMs":{}}})", *number > 1000 ? 1LL << 62 : *number));
    } else {
        // Every other kind of value becomes a whole number.
        value.held = *number;
    }
}

void Spoil(SaveValue& value, std::uint64_t seed, Rng& whim) {
    // Seeds 1 to 8 take one extreme each and seeds 9 to 16 one wrong value: seed 3 gives index 2,
    // so -1 everywhere, and seed 9 gives the first wrong value. Seed 0 wraps round to a huge index
    // and gets the random mixture, like 17 and up.
    if (const std::size_t index = seed - 1; index < Extremes.size()) {
        MakeExtreme(value, [index] { return Extremes.at(index); });
    } else if (index - Extremes.size() < WrongValues.size()) {
        // FromText replaces the whole value, whatever its shape was.
        value = SaveValue::FromText(WrongValues.at(index - Extremes.size()));
    } else if (const float roll = whim.Value(); roll < ShareOfKeys / 5) {
        value = SaveValue::FromText(whim.Pick(WrongValues));
    } else if (roll < ShareOfKeys) {
        const float share = std::holds_alternative<SaveValue::List>(value.held) ? ShareOfParts : 1;
        // In a list about half of the parts change, each with its own pick; a single value always
        // does.
        MakeExtreme(value, [&] { return whim.Value() < share ? std::optional(whim.Pick(Extremes)) : std::nullopt; });
    }
}

} // namespace

SaveContents PlayForFullSave() {
    Player player({.ads = AdsHabit::Accept});
    player.Frame();
    SaveManager& save = *SaveManager::Instance();
    // These riches are stored before the lobby is entered, so the campaign is played with them.
    save.SaveMoneyData(20'000);
    save.SaveStarResource(50);
    for (const SoldierType type : AllSoldierTypes) {
        save.IncreaseSoldierCardAmount(type, 20);
        save.IncreaseSoldierModMapIndex(type);
        save.IncreaseSoldierModTutorialIndex(type);
    }
    EnterLobby(player, 6);
    PlayCampaign(player, 1);

    SaveContents contents = SaveContents::Current();
    for (const char* key : OtherSaveKeys) {
        // emplace leaves a key alone that the campaign has written, so real values win over this
        // filler.
        contents.save.emplace(key, SaveValue::From(1));
    }
    for (const char* key : OtherPreferences) {
        contents.preferences.emplace(key, SaveValue::From(1));
    }
    // Unlike the filler above, this replaces whatever the campaign has stored.
    contents.save["InventoryButtonLevels"] = SaveValue::From(std::vector{1, 2, 3});
    return contents;
}

std::string PlaySpoiltSave(PlayerOptions options, SaveContents contents) {
    const std::uint64_t seed = options.game.seed.value_or(1);
    Rng whim(seed);
    for (ValueStore::Values* values : {&contents.save, &contents.preferences}) {
        for (auto& [key, value] : *values) {
            Spoil(value, seed, whim);
        }
    }
    // Each is drawn all the same, so that a given option changes nothing else.
    const int variant = seed % 2 == 1 ? 0 : whim.Range(1, 3);
    const int look = whim.Range(0, 3);
    const AdsHabit ads = whim.Value() < 0.5F ? AdsHabit::Accept : AdsHabit::Decline;
    const PlayerOptions::Given& given = options.given;
    // An option given by the caller wins over the drawn one.
    options.game.shorterLevels = given.shorterLevels ? options.game.shorterLevels : variant;
    options.game.sagaMap = given.sagaMap ? options.game.sagaMap : look;
    options.ads = given.ads ? options.ads : ads;
    Player player(options);
    // The spoilt values go in before the new player runs its first frame.
    contents.Install();

    bool hasOutcome = false;
    Object listener;
    Monkey(player).Play(MonkeySeconds);
    // Subscribed after the monkey's turn, so an outcome that the monkey brings about does not
    // count.
    GameManager::OnGameWin.Subscribe(&listener, [&hasOutcome] { hasOutcome = true; });
    GameManager::OnGameLose.Subscribe(&listener, [&hasOutcome] { hasOutcome = true; });
    // The scripted player spends all its stars first, which with a million of them would take days.
    const auto basesBuilt = [] { return SaveManager::Instance()->LoadBaseBuildingData().BuildingIndex; };
    // Counted from here, so the eleventh base built after this point ends the play without an
    // outcome.
    const int basesBefore = basesBuilt();
    PlayUntil(
        player, "a level's outcome", [&] { return hasOutcome || basesBuilt() - basesBefore > ManyBases; }, 900);
    std::string line =
        fmt::format("level {}  warnings {}", SaveManager::Instance()->LevelIndex(), player.Logged().warnings.size());
    player.End();
    return line;
}

void SpoilCommand(const PlaytestArguments& arguments) {
    const SaveContents sound = PlayForFullSave();
    std::vector<std::uint64_t> seeds;
    for (int round = 0; round < arguments.rounds; ++round) {
        seeds.push_back(arguments.player.game.seed.value_or(1) + static_cast<std::uint64_t>(round));
    }
    // The sound save is played only once; each game gets a copy by value, so no damage carries
    // over to the next seed.
    ForEachSeed(arguments.player, seeds,
                [&sound](const PlayerOptions& options) { return PlaySpoiltSave(options, sound); });
}

} // namespace bw
