/*
 * Lists the stops of a tour that takes pictures of the levels, each with a function that plays a
 * fresh player to the place to be seen. Several stops write a small track as TOML text, which
 * `EnterTrack` registers under a level's address before it enters that level; some change the save
 * first, so that the level comes up with what they are after. The track tour lines up all the
 * exhibits on one long track and shoots each of them twice. `LevelStops` puts the functions
 * together with the player's habit with ads.
 */
#include "playtest/LevelTour.h"

#include "content/run/Level.h"
#include "content/run/LevelLayout.h"
#include "core/ads/AdsNotReadyUI.h"
#include "core/levels/LevelManager.h"
#include "core/save/SaveManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "run/formation/SnakeController.h"
#include "run/hud/InGameCanvasController.h"

namespace bw {
namespace {

constexpr std::array Themes{"meadow", "desert", "snow", "town", "harbour"};

// No pieces and a near finish, for stops that are after something other than the track.
constexpr const char* ShortTrack = "preset = 30\nfinish = { z = 100 }\npieces = []";

struct Exhibit {
    const char* kind;
    // Pasted as it stands into the piece's inline TOML table, after `z` and `kind`.
    const char* keys;
    /// How far before it the formation stands in the first picture, and in the second, in which it is met.
    float approach = 22;
    // Positive is short of the exhibit and negative is past it: money, at 145, is shot with the
    // formation at 135 and at 161.
    float meeting = -5;
};

// The pictures must come due in this order along the track. The exhibits stand 75 apart, the
// largest approach is 40 and the farthest meeting is 24 past, so an exhibit's last picture is due
// by 24 after it and the next one's first not before 35.
constexpr std::array Exhibits{
    Exhibit{"gates", "left = { type = 'Width', by = 54 }, right = { type = 'Length', by = 27 }", 22, -12},
    Exhibit{"money", "x = -4, to_x = 2, count = 6", 10, -16},
    Exhibit{"diamonds", "x = 4, count = 4", 10, -12},
    Exhibit{"bullets", "x = -4, count = 4, amount = 5", 10},
    Exhibit{"gate", "width = 16, gate = { type = 'Length', by = -10 }"},
    Exhibit{"spikes", "x = 0, width = 12, limit = 6"},
    Exhibit{"saw", "x = -6, to_x = 6, limit = 6"},
    Exhibit{"barrels", "count = 6, limit = 2"},
    Exhibit{"doors", "x = 3, limit = 6", 8, -18},
    Exhibit{"trap", "x = -3, limit = 6", 8, -18},
    Exhibit{"bridge", "width = 16", 12, -24},
    Exhibit{"lights", "count = 6", 8, -16},
    Exhibit{"crowd", "width = 16, count = 40", 40, 18},
    Exhibit{"wall", "width = 16, count = 24", 30, 10},
    Exhibit{"tower", "x = 1, count = 12", 36, 16},
    Exhibit{"cannon", "x = -1, count = 12, limit = 2", 40, 4},
};

float PlaceOf(std::size_t exhibit) {
    return 70 + 75 * static_cast<float>(exhibit);
}

float FormationZ() {
    return SnakeController::Instance()->transform.Position().z;
}

/// Call on a fresh player: enters that level with a track of the tour's own in place of its file.
void EnterTrack(Player& player, int level, const std::string& toml) {
    player.Frame();
    // The text is parsed once, here, and the closure owns the layout, so the template can still be
    // built after this function has returned.
    const auto build = [layout = LevelLayout(ParseData(toml))](SceneObject& root) { BuildLevel(root, layout); };
    Use<Scenes>().RegisterTemplate(LevelManager::Instance()->GetLevelAddress(level), build);
    EnterLevel(player, level);
}

void PlayOutScene(Player& player) {
    const int scene = Use<Scenes>().LoadCount();
    // Counts loads instead of comparing scenes, so that a reload of the same scene ends the wait
    // as well.
    PlayUntil(player, "the next scene", [scene] { return Use<Scenes>().LoadCount() != scene; });
}

void PlayTableOf(Player& player, int level) {
    EnterLevel(player, level);
    PlayUntil(player, "the run", [] { return SnakeController::Instance()->CanMove() && FormationZ() > 60; });
}

void TourSplash(Player& player) {
    player.Wait(0.4F);
    player.Shot("splash");
    player.WaitUntil("the end of the splash", [] { return Use<Scenes>().CurrentIndex() != 0; });
    PlayUntil(player, "the first steps", [] { return FormationZ() > 30; });
}

void TourToast(Player& player) {
    EnterTrack(player, 9, ShortTrack);
    const AdsNotReadyUI& toast = *AdsNotReadyUI::Instance();
    PlayUntil(player, "the toast", [&toast] { return toast.canvasGroup->alpha > 0.9F; });
    player.Wait(0.4F);
    player.Shot("publisher_toast");
}

void TourFirstTable(Player& player) {
    PlayTableOf(player, 3);
}

void TourTableOffers(Player& player) {
    player.Frame();
    // Saved before the level is entered, so that the table opens with these in hand.
    SaveManager::Instance()->SaveMoneyData(14'000);
    SaveManager::Instance()->SaveButtonResource(12);
    PlayTableOf(player, 12);
}

/// The settings and the privacy card, then a loss.
void TourHud(Player& player) {
    EnterTrack(player, 2, "preset = 30\nfinish = { z = 300 }\npieces = [{ z = 90, kind = 'spikes', width = 16 }]");
    player.Wait(1);
    const InGameCanvasController& hud = *FindFirst<InGameCanvasController>();
    player.Tap(*hud._openSettingsButton);
    player.Wait(0.5F);
    player.Tap(*hud._hapticOff);
    player.Shot("run_settings");
    player.Tap(*hud._privacyButton);
    player.TryTap(hud._closeSettingsPanel);
    PlayOutScene(player);
}

void TourTrack(Player& player, const char* theme) {
    std::string pieces;
    for (std::size_t i = 0; i < Exhibits.size(); ++i) {
        pieces += fmt::format("{{ z = {}, kind = '{}', {} }},\n", PlaceOf(i), Exhibits[i].kind, Exhibits[i].keys);
    }
    // The finish comes two places after the last exhibit, at 70 + 75 * 17 = 1345 with sixteen of
    // them, which leaves room to pass the last one.
    EnterTrack(player, 2,
               fmt::format("theme = '{}'\npreset = 180\nfinish = {{ z = {} }}\npieces = [{}]", theme,
                           PlaceOf(Exhibits.size() + 1), pieces));
    for (std::size_t i = 0; i < Exhibits.size(); ++i) {
        const Exhibit& exhibit = Exhibits[i];
        for (const auto& [ahead, suffix] : {std::pair(exhibit.approach, ""), std::pair(exhibit.meeting, "_met")}) {
            PlayUntil(player, exhibit.kind, [z = PlaceOf(i) - ahead] { return FormationZ() >= z; });
            player.Shot(fmt::format("track_{}_{}{}", theme, exhibit.kind, suffix));
        }
    }
}

/// The gun is stronger in each layout, and gets to the chest in the last ones.
void TourLevelEnd(Player& player, int layout) {
    player.Frame();
    // Grows with the square: layout 3 gets 9 fire rate upgrades, a damage of 5 and the year 108,
    // while layout 0 gets 0, 1 and 0.
    const int upgrades = layout * layout;
    SaveManager::Instance()->SetNewLevelEndData({.FireRateUpgradeCount = upgrades,
                                                 .FireRangeUpgradeCount = layout,
                                                 .LevelPrefabIndex = layout,
                                                 .WeaponBaseDamage = 1 + upgrades / 2,
                                                 .BulletYear = 12 * upgrades},
                                                true);
    // Each layout is entered under a level number of its own, and the themes start again after the
    // fifth.
    EnterTrack(player, 3 + layout,
               fmt::format("theme = '{}'\npreset = 300\nfinish = {{ z = 100 }}\npieces = []",
                           Themes[static_cast<std::size_t>(layout) % Themes.size()]));
    PlayOutScene(player);
}

/// With the cannon owned, the finish's two offers are the other ones.
void TourFinishOffers(Player& player) {
    player.Frame();
    SaveManager::Instance()->EnableLevelEndCannon();
    EnterTrack(player, 9, ShortTrack);
    PlayOutScene(player);
}

} // namespace

std::vector<TourStop> LevelStops() {
    // An entry that doesn't name `ads` gets the default of `TourStop`. `TourTableOffers` serves
    // two stops, which differ in that habit alone.
    std::vector<TourStop> stops{
        {"splash", TourSplash},
        {.name = "toast", .visit = TourToast, .ads = AdsHabit::Unavailable},
        {"table tutorial", TourFirstTable},
        {"table offers", TourTableOffers},
        {.name = "table interstitial", .visit = TourTableOffers, .ads = AdsHabit::Decline},
        {"hud", TourHud},
        {.name = "finish offers", .visit = TourFinishOffers, .ads = AdsHabit::Decline},
    };
    for (const char* theme : Themes) {
        // The closure copies the pointer, which leads to a literal, so it stays valid after the
        // loop.
        stops.push_back({fmt::format("track {}", theme), [theme](Player& player) { TourTrack(player, theme); }});
    }
    // The number of layouts comes from the data, so a new one gets its stop without a change here.
    for (int layout = 0; layout < std::ssize(ListData("level_end")); ++layout) {
        // Every other player goes without the offers' extra guns.
        stops.push_back({.name = fmt::format("finish {}", layout + 1),
                         .visit = [layout](Player& player) { TourLevelEnd(player, layout); },
                         .ads = layout % 2 == 0 ? AdsHabit::Decline : AdsHabit::Accept});
    }
    return stops;
}

} // namespace bw
