/*
 * Makes saving fail in two ways, by a full disk and by a file where the save folder should be, and
 * checks that the banner shows while saving fails and goes once it works again. Both tours play on
 * in between, since it is play that causes the writes.
 */
#include "playtest/SaveTour.h"

#include "core/flow/GameManager.h"
#include "core/save/SaveProblemBanner.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "playtest/Campaign.h"
#include "playtest/Player.h"
#include "playtest/Scenario.h"
#include "run/hud/InGameCanvasController.h"
#include "support/FullDisk.h"

#include <fstream>

namespace bw {
namespace {

// A scene without any banner object counts as not showing it.
bool IsBannerUp() {
    const SaveProblemBanner* banner = FindFirst<SaveProblemBanner>();
    return banner && banner->banner->ActiveInHierarchy();
}

/// Lifts the limit for the picture alone, which takes no frame, so the banner stays.
void ShotOnFullDisk(Player& player, std::optional<FullDisk>& fullDisk, const std::string& name) {
    // The limit is back before the next step of the tour, so saving goes on failing.
    fullDisk.reset();
    player.Shot(name);
    fullDisk.emplace();
}

void AwaitBanner(Player& player, bool isUp) {
    player.WaitUntil(
        isUp ? "the banner" : "the banner to go", [isUp] { return IsBannerUp() == isUp; }, 2);
}

void TourFullDisk(Player& player) {
    EnterLobby(player, 3);
    // The scripted player's own pictures could not be written either.
    player.KeepOnlyShots({"save_"});
    // The limit starts here, after the lobby has been reached with a working disk.
    std::optional<FullDisk> fullDisk(std::in_place);
    // Nothing is written, and so nothing fails, until the level is played.
    bool hasRunStarted = false;
    Object listener;
    GameManager::OnRunnerStart.Subscribe(&listener, [&hasRunStarted] { hasRunStarted = true; });
    PlayUntil(player, "the run", [&hasRunStarted] { return hasRunStarted; });
    AwaitBanner(player, true);
    player.Wait(1.5F);
    ShotOnFullDisk(player, fullDisk, "save_full_run");
    PlayCampaign(player, 1);
    player.Wait(1);
    AwaitBanner(player, true);
    ShotOnFullDisk(player, fullDisk, "save_full_lobby");
    // Nothing else is repaired: the banner has to go by itself once writing works.
    fullDisk.reset();
    AwaitBanner(player, false);
}

void TourMissingFolder(Player& player) {
    const std::filesystem::path folder = player.Options().game.saveDir;
    EnterLevel(player, 2);
    player.Wait(1);
    std::filesystem::remove_all(folder);
    // A plain file now holds the folder's path, so the folder cannot simply be created again.
    std::ofstream(folder) << "a file in the folder's way";
    PlayUntil(player, "a commit that fails", IsBannerUp, 60);
    player.Wait(1);
    player.Shot("save_missing_play");
    const InGameCanvasController& hud = *FindFirst<InGameCanvasController>();
    player.Tap(*hud._openSettingsButton);
    player.Wait(0.5F);
    player.Shot("save_missing_settings");
    player.Tap(*hud._closeSettingsPanel);
    // Frees the path without making the folder, which the game has to do before the banner can go.
    std::filesystem::remove(folder);
    AwaitBanner(player, false);
}

} // namespace

std::vector<TourStop> SaveStops() {
    return {
        {.name = "save on a full disk", .visit = TourFullDisk, .ads = AdsHabit::Decline, .keepsSave = true},
        {.name = "save in a missing folder", .visit = TourMissingFolder, .keepsSave = true},
    };
}

} // namespace bw
