/*
 * Gets the scripted player past the offers and panels at a level's end. Each turn asks
 * CurrentPanels for its panel, returns false without a tap if that is not within reach, and
 * otherwise taps its way on and returns true. What was found is kept in one shared Panels, whose
 * Refs turn empty when their object goes; the waits rely on that.
 */
#include "playtest/ResultTurns.h"

#include "core/flow/GameManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "playtest/Player.h"
#include "run/level_end/PopUpOffer.h"
#include "run/results/CannonOfferPopup.h"
#include "run/results/LevelEndMultiply.h"
#include "run/results/LoseCanvas.h"

namespace bw {
namespace {

constexpr float ReadingSeconds = 0.6F;
constexpr int FramesBetweenSearches = 20;

/// The panels of the current scene, which are too costly to search for in every frame.
struct Panels final : Service {
    int scene = 0;
    long nextOfferSearch = 0;
    Ref<PopUpOffer> offer;
    Ref<LevelEndMultiply> result;
    Ref<LoseCanvas> lose;
    Ref<CannonOfferPopup> cannon;
};

// Compares the load count with the one kept and stores the new one in the same step, so the three
// searches run once per scene load. Offers have their own clock: a search in frame 100 puts the
// next at frame 120. Callers have to test what they get, since a panel may be missing or hidden.
const Panels& CurrentPanels() {
    Panels& panels = Use<Panels>();
    if (std::exchange(panels.scene, Use<Scenes>().LoadCount()) != Use<Scenes>().LoadCount()) {
        panels.result = FindFirst<LevelEndMultiply>();
        panels.lose = FindFirst<LoseCanvas>();
        panels.cannon = FindFirst<CannonOfferPopup>(true);
    }
    // Offers come and go within a scene.
    if (GameManager::Instance() && Time::Frame() >= panels.nextOfferSearch) {
        panels.nextOfferSearch = Time::Frame() + FramesBetweenSearches;
        for (PopUpOffer* offer : FindAll<PopUpOffer>()) {
            panels.offer = offer->_accept->object.ActiveInHierarchy() ? offer : panels.offer.Get();
        }
    }
    return panels;
}

bool IsInReach(const Button* button) {
    return button && button->object.ActiveInHierarchy() && Player::CanTap(button);
}

void Read(Player& player, const std::string& shot) {
    player.Release();
    player.Wait(ReadingSeconds);
    player.Shot(shot);
}

/// An offer that is still open after the video button was tried had no video ready.
void Answer(Player& player, const std::string& name, Ref<Button> accept, Ref<Button> decline) {
    // The buttons come in as Refs by value, because the offer that holds them may be gone while
    // the wait below still looks at them.
    Read(player, name);
    if (player.WantsVideos()) {
        player.TryTap(accept);
    }
    player.WaitUntil("a way to decline " + name, [&] { return !IsInReach(accept) || player.TryTap(decline); });
}

// The names follow the enum's values: 4 gives offer_loot. at() throws for a value past the last
// name, so a new type needs an entry here.
std::string ShotName(PopUpOffer::PopupType type) {
    constexpr std::array Names{"double_gun", "cannon", "extra_years", "", "loot", "double_bullets"};
    return std::string("offer_") + Names.at(static_cast<std::size_t>(type));
}

} // namespace

bool AnswerOffer(Player& player) {
    if (const PopUpOffer* offer = CurrentPanels().offer; offer && IsInReach(offer->_accept)) {
        Answer(player, ShotName(offer->_popupType), offer->_accept, offer->_decline);
        return true;
    }
    const CannonOfferPopup* cannon = CurrentPanels().cannon;
    if (cannon && IsInReach(cannon->_watchAdButton)) {
        Answer(player, "result_cannon_offer", cannon->_watchAdButton, cannon->_noThanksButton);
        return true;
    }
    return false;
}

bool LeaveResultPanel(Player& player) {
    const Ref<LevelEndMultiply> panel = CurrentPanels().result;
    if (!panel) {
        return false;
    }
    const bool hasWheel = IsInReach(panel->_multiplyButton);
    if (!hasWheel && !IsInReach(panel->_nextLevelButtonBig)) {
        return false;
    }
    // With the wheel, the way on is _nextLevelButton, which may come into reach later than the
    // wheel, hence the wait. Without it, the big button was already found in reach.
    const Ref<Button> next = hasWheel ? panel->_nextLevelButton : panel->_nextLevelButtonBig;
    player.WaitUntil("the next button", [&] { return IsInReach(next); });
    Read(player, hasWheel ? "result_wheel" : "result_first");
    if (hasWheel && player.WantsVideos()) {
        player.Wait(player.Whim().Value());
        player.Tap(*panel->_multiplyButton);
    }
    // panel is tested first, so next is no longer tried once a video has led out of the scene.
    player.WaitUntil("a way on from the result panel", [&] { return !panel || player.TryTap(next); });
    player.WaitUntil("the scene after the result panel", [&] { return !panel; });
    return true;
}

bool LeaveLosePanel(Player& player) {
    const Ref<LoseCanvas> panel = CurrentPanels().lose;
    if (!panel || !IsInReach(panel->restartButton)) {
        return false;
    }
    Read(player, "result_lost");
    player.Tap(*panel->restartButton);
    return true;
}

} // namespace bw
